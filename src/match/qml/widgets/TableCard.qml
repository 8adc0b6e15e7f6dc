import QtQuick
import Zarn.Shell

// A card that flies to wherever its `pose` says: { x, y, scale, tilt, z, shown, flight }. Its centre lies `x` from the
// middle of the table, at `y` of the table's 720; the flight lasts `flight` milliseconds.
CardView {
    id: card

    required property var pose
    property real across
    property real down
    // 0 until the card has taken its first pose, to which it does not fly.
    property int flight: 0
    // Kept from view where a panel shows the card itself.
    property bool hidden: false

    function takePose() {
        across = pose.x
        down = pose.y
        scale = pose.scale
        rotation = pose.tilt
        z = pose.z
        fade.easing.type = pose.shown ? Easing.OutExpo : Easing.InExpo
        opacity = pose.shown ? 1 : 0
    }

    unseen: !pose.shown || hidden
    x: (parent?.width ?? 0) / 2 + across - width / 2
    y: (parent?.height ?? 0) * down / 720 - height / 2
    height: 192
    visible: opacity > 0 && !hidden
    onPoseChanged: {
        flight = ready ? pose.flight : 0
        takePose()
    }

    property bool ready: false
    Component.onCompleted: {
        takePose()
        ready = true
    }

    Behavior on across { NumberAnimation { duration: card.flight; easing.type: Easing.OutCubic } }
    Behavior on down { NumberAnimation { duration: card.flight; easing.type: Easing.OutCubic } }
    Behavior on scale { NumberAnimation { duration: card.flight; easing.type: Easing.OutCubic } }
    Behavior on rotation { NumberAnimation { duration: card.flight; easing.type: Easing.OutCubic } }
    Behavior on opacity { NumberAnimation { id: fade; duration: card.flight } }
}
