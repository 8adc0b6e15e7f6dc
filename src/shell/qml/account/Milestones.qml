pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Shell

// The steps of a procedure, with those behind the player ticked.
RowLayout {
    id: milestones

    property var captions: []
    property int current: 0

    Repeater {
        model: milestones.captions

        RowLayout {
            id: step

            required property int index
            required property string modelData
            readonly property bool reached: index <= milestones.current

            Layout.fillWidth: index > 0
            spacing: Theme.tight

            Rectangle {
                Layout.fillWidth: true
                visible: step.index > 0
                implicitHeight: 2
                color: step.reached ? Theme.gold : Theme.line
            }
            Icon {
                name: step.index < milestones.current ? "check_circle"
                    : step.reached ? "radio_button_checked" : "radio_button_unchecked"
                color: step.reached ? Theme.gold : Theme.faint
            }
            Label { color: step.reached ? Theme.ivory : Theme.faint; strong: true; text: step.modelData }
        }
    }
}
