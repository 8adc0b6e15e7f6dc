pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Match
import Zarn.Shell

// The buttons in the table's corners, and the chat that one of them opens.
Item {
    id: tools

    required property MatchManager controller
    readonly property SalvagenteManager salvagente: controller.salvagente
    // Where the open chat may stand at the right-hand edge.
    property real chatTop: Theme.touch + Theme.tight
    property real chatBottom: height

    Row {
        BackButton { screen: tools.controller }
        IconButton { objectName: "OnClickVolume"; iconName: "settings"; onClicked: tools.controller.OnClickVolume() }
        IconButton {
            objectName: "OnClickMenuPlayer"
            iconName: "menu"
            onClicked: tools.controller.OnClickMenuPlayer()
        }
    }

    // Above the player's own seat, where no seat's call or called card can fall under it.
    RowLayout {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 3 * Theme.touch + Theme.gap

        WidgetSlot { screen: tools.controller; slot: "Table/Voice" }
    }

    Row {
        anchors.right: parent.right

        // The buttons that most games never show are made the first time that they do.
        FirstShown {
            shown: tools.salvagente.mayAsk || tools.salvagente.mayWithdraw

            part: LifebuoyButton {
                objectName: asked ? "OnSendAnnullaSalvagente" : "OnCLickSalvagente"
                asked: tools.salvagente.mayWithdraw
                onClicked: asked ? tools.salvagente.OnSendAnnullaSalvagente() : tools.salvagente.OnCLickSalvagente()
            }
        }

        IconButton {
            objectName: "OnClickChat"
            visible: !tools.controller.chatMuted
            iconName: "chat"
            onClicked: tools.controller.OnClickChat()
        }
    }

    Column {
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        FirstShown {
            shown: tools.controller.maySpyMonte

            part: IconButton {
                objectName: "OnClickSpiaMonte"
                iconName: "visibility"
                tint: Theme.plum
                onClicked: tools.controller.OnClickSpiaMonte()
            }
        }

        // The votes to silence the chat stand beside the button, which takes one vote from each player.
        FirstShown {
            shown: tools.controller.mayMute || tools.controller.muteCount > 0

            part: Item {
                implicitWidth: mute.implicitWidth
                implicitHeight: mute.implicitHeight

                IconButton {
                    id: mute

                    objectName: "SendMute"
                    enabled: tools.controller.mayMute
                    iconName: "speaker_notes_off"
                    onClicked: tools.controller.SendMute()
                }

                Pill {
                    objectName: "countText"
                    anchors.right: mute.left
                    anchors.verticalCenter: mute.verticalCenter
                    visible: tools.controller.muteCount > 0
                    textColor: tools.controller.chatMuted ? Theme.goldLight : Theme.ivory
                    text: tools.controller.muteCount + "/" + tools.controller.votesToMute
                }
            }
        }

        IconButton { objectName: "OnClickOrder"; iconName: "swap_horiz"; onClicked: tools.controller.OnClickOrder() }
    }

    ColumnLayout {
        anchors.right: parent.right
        y: tools.chatTop
        height: tools.chatBottom - tools.chatTop

        WidgetSlot { screen: tools.controller; slot: "Chat"; fillHeight: true }
    }
}
