pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Shell

// The microphone button, and beside it, until the player folds it away, whether the voice service is connected.
RowLayout {
    id: panel

    required property VoiceManager controller
    readonly property bool joined: controller.joined

    objectName: "VoicePanel"
    spacing: Theme.tight

    // Most tables never show it: it is made the first time that it does.
    FirstShown {
        shown: panel.controller.visible

        part: RowLayout {
            spacing: Theme.tight

            IconButton {
                objectName: "OnClickMicrofono"
                iconName: panel.joined ? "mic" : "mic_off"
                iconColor: panel.joined ? Theme.ivory : Theme.muted
                onClicked: panel.controller.OnClickMicrofono()
            }

            Rectangle {
                objectName: "MainPanel"
                visible: panel.controller.open
                implicitWidth: status.implicitWidth + Theme.gap
                implicitHeight: Theme.touch
                radius: height / 2
                color: Theme.scrim
                border.color: Theme.edge

                RowLayout {
                    id: status

                    x: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.tight

                    Icon {
                        objectName: panel.joined ? "On" : "Off"
                        color: panel.joined ? Theme.gain : Theme.loss
                        name: panel.joined ? "headset_mic" : "headset_off"
                    }
                    Label { color: Theme.muted; size: Theme.captionSize; text: "Voce\ndi prova" }
                    IconButton {
                        objectName: "OnClickCloseVoice"
                        iconName: "close"
                        onClicked: panel.controller.OnClickClose()
                    }
                }
            }
        }
    }
}
