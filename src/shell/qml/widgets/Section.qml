import QtQuick
import QtQuick.Layouts

// A well with an optional caption, whose children stand in a column.
Well {
    id: section

    property string caption
    property alias spacing: column.spacing
    default property alias content: column.data

    implicitWidth: column.implicitWidth + 2 * Theme.gap
    implicitHeight: column.implicitHeight + 2 * Theme.gap

    ColumnLayout {
        id: column

        x: Theme.gap
        y: Theme.gap
        width: section.width - 2 * Theme.gap
        spacing: Theme.tight

        Heading { Layout.fillWidth: true; visible: text !== ""; size: Theme.largeSize; text: section.caption }
    }
}
