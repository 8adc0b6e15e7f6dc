import QtQuick
import QtQuick.Layouts

// A caption on the left and whatever answers it on the right.
RowLayout {
    id: fact

    property string caption

    Layout.fillWidth: true
    spacing: Theme.tight

    Label { Layout.fillWidth: true; color: Theme.muted; text: fact.caption }
}
