import QtQuick
import QtQuick.Templates as T

// Shows where a list stands, when there is more of it than fits.
T.ScrollBar {
    implicitWidth: 10
    padding: 2
    minimumSize: 0.08
    visible: size < 1

    contentItem: Rectangle { radius: 3; color: Theme.edge }
}
