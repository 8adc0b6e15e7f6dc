pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Shell

PopupFrame {
    id: popup

    required property Matchmaking controller

    screen: controller
    title: (controller.team ? "Torneo Team · " : "Torneo ") + Names.of(controller.variante)
    iconName: "emoji_events"
    panelWidth: 1040
    closable: controller.closable

    RowLayout {
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.margin

        Art { name: Names.art(popup.controller.variante); size: 150 }
        Spinner { visible: !popup.controller.seated }

        ColumnLayout {
            spacing: 0

            Label {
                objectName: "Giocatori"
                color: Theme.goldLight
                size: Theme.heroSize
                strong: true
                text: popup.controller.giocatori
            }

            RowLayout {
                spacing: Theme.tight

                // Seated, the player still waits, for the others.
                Spinner {
                    objectName: "WaitingForPlayers"
                    Layout.preferredWidth: 28
                    Layout.preferredHeight: 28
                    visible: popup.controller.seated
                }

                Label { text: popup.controller.seated ? "In attesa degli altri giocatori…" : "Cerco un tavolo…" }
            }
        }
    }

    RowLayout {
        spacing: Theme.tight

        Repeater {
            model: popup.controller.seats

            Well {
                id: seat

                required property var entry
                readonly property bool taken: entry.PlayFabId !== ""

                Layout.fillWidth: true
                implicitHeight: 190
                border.color: taken ? Theme.edge : Theme.line

                Column {
                    x: Theme.tight
                    y: Theme.gap
                    width: seat.width - 2 * x
                    spacing: 4

                    Avatar {
                        anchors.horizontalCenter: parent.horizontalCenter
                        opacity: seat.taken ? 1 : 0.4
                        size: 100
                        reference: seat.entry.Avatar
                        playerId: seat.entry.PlayFabId
                        inactive: seat.entry.Inactive
                    }

                    Label {
                        width: parent.width
                        color: seat.taken ? Theme.ivory : Theme.faint
                        fontSizeMode: Text.HorizontalFit
                        horizontalAlignment: Text.AlignHCenter
                        minimumPixelSize: Theme.captionSize
                        strong: seat.taken
                        text: seat.taken ? seat.entry.Name : "Posto libero"
                    }

                    Label {
                        width: parent.width
                        color: Theme.gold
                        horizontalAlignment: Text.AlignHCenter
                        size: Theme.captionSize
                        text: seat.entry.Team
                    }
                }
            }
        }
    }
}
