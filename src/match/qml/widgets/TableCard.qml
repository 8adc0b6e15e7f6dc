import QtQuick
import Zarn.Platform
import Zarn.Shell

// A card that flies to wherever its `pose` says: { x, y, scale, tilt, z, shown, flight }. Its centre lies `x` from the
// middle of the table, at `y` of the table's 720; the flight lasts `flight` milliseconds.
CardView {
    id: card

    required property var pose
    // 0 until the card has taken its first pose, to which it does not fly.
    property int flight: 0
    // Kept from view where a panel shows the card itself.
    property bool hidden: false

    function takePose() {
        z = pose.z
        path.To(pose.x, pose.y, pose.scale, pose.tilt, pose.shown ? 1 : 0, flight)
    }

    unseen: !pose.shown || hidden
    x: (parent?.width ?? 0) / 2 + path.across - width / 2
    y: (parent?.height ?? 0) * path.down / 720 - height / 2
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

    Flight { id: path; item: card }
}
