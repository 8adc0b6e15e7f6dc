pragma ComponentBehavior: Bound
import QtQuick
import Zarn.Shell

// A bulb, placed `distance` from its parent's centre at `angle` degrees clockwise from the top.
Rectangle {
    id: lamp

    property bool lit: false
    property real angle
    property real distance

    anchors.centerIn: parent
    anchors.alignWhenCentered: false
    anchors.horizontalCenterOffset: distance * Math.sin(angle * Math.PI / 180)
    anchors.verticalCenterOffset: -distance * Math.cos(angle * Math.PI / 180)
    height: width
    radius: width / 2
    color: lit ? Theme.ivory : Theme.goldDeep
    border.color: lit ? Theme.goldLight : Theme.amber

    Repeater {
        model: [1.5, 2.1, 2.8]

        Rectangle {
            required property real modelData

            z: -1
            anchors.centerIn: parent
            width: lamp.width * modelData
            height: width
            radius: width / 2
            color: Theme.goldLight
            opacity: 0.6 / (modelData * modelData)
            visible: lamp.lit
        }
    }
}
