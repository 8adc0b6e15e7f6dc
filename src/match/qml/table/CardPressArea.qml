pragma ComponentBehavior: Bound
import QtQuick
import Zarn.Shell

// The press area of one of the forty cards. It is made the first time that the card can be played, and kept: forty
// buttons made with the table slowed its arrival.
Item {
    id: area

    property bool playable: false
    property Item button: null

    signal clicked()

    function make() {
        if (playable && !button)
            button = press.createObject(area)
    }

    onPlayableChanged: make()
    Component.onCompleted: make()

    Component {
        id: press

        Pressable {
            objectName: "OnClickCard"
            anchors.fill: parent
            visible: area.playable
            onClicked: area.clicked()
        }
    }
}
