pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Match
import Zarn.Shell

PopupFrame {
    id: popup

    required property ScoreManager controller
    readonly property int captionWidth: 150
    readonly property int seatWidth: 196

    screen: controller
    title: "Punteggi"
    iconName: "leaderboard"
    panelWidth: captionWidth + 5 * seatWidth + 2 * Theme.margin

    Row {
        Label {
            anchors.bottom: parent.bottom
            width: popup.captionWidth
            height: Theme.touch
            color: Theme.muted
            leftPadding: Theme.gap
            size: Theme.captionSize
            text: "Totale"
        }

        Repeater {
            model: popup.controller.header

            ColumnLayout {
                id: player

                required property var modelData

                width: popup.seatWidth
                spacing: 2

                Avatar {
                    Layout.alignment: Qt.AlignHCenter
                    reference: player.modelData.Avatar
                    playerId: player.modelData.PlayFabId
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    color: player.modelData.Seat === popup.controller.mySeat ? Theme.goldLight : Theme.ivory
                    strong: player.modelData.Seat === popup.controller.mySeat
                    size: Theme.captionSize
                    text: player.modelData.Name
                }
                Stakes { objectName: "Punti"; Layout.alignment: Qt.AlignHCenter; value: player.modelData.Poste }
            }
        }
    }

    Row {
        Label { width: 72; color: Theme.muted; leftPadding: Theme.gap; size: Theme.captionSize; text: "N." }
        Label { color: Theme.muted; size: Theme.captionSize; text: "Chiamata" }
    }

    // As tall as its rows, so that the sheet of a first game is no larger than it needs; longer runs scroll.
    ListPane {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: contentHeight
        model: popup.controller.rows

        delegate: Well {
            id: game

            required property var modelData

            width: ListView.view.width
            height: Theme.touch

            Label { x: Theme.gap; height: parent.height; color: Theme.muted; text: game.modelData.Id }
            Label { x: 72; height: parent.height; color: Theme.goldLight; strong: true; text: game.modelData.Chiamata }

            Repeater {
                model: game.modelData.Players

                RowLayout {
                    id: line

                    required property var modelData

                    x: popup.captionWidth + (modelData.Seat + 0.5) * popup.seatWidth - width / 2
                    height: game.height

                    RoleMark { role: line.modelData.Ruolo; size: 36 }
                    Stakes { value: line.modelData.Poste }
                }
            }
        }
    }
}
