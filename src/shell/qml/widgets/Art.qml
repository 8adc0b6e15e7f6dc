import QtQuick
import Zarn.Platform

// One of the game's pictures, by its name. It fits inside the item, which is `size` square unless sized otherwise.
Item {
    id: art

    property string name
    property real size: 48

    implicitWidth: size
    implicitHeight: size

    Picture {
        anchors.fill: parent
        image: Ui.Art(art.name)
    }
}
