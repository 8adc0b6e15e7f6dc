import QtQuick
import QtQuick.Layouts
import Zarn.Shell

// What is being played for: the variant and the trick, the call, and the called card, whose suit is trump.
Panel {
    id: plate

    required property var table
    readonly property var options: table.Room.Impostazioni

    implicitWidth: 330
    implicitHeight: 112
    tint: Theme.feltDeep

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: Theme.tight

        ColumnLayout {
            spacing: 0

            RowLayout {
                spacing: 4

                Icon { visible: plate.options.Password !== ""; name: "lock"; size: 20; color: Theme.gold }
                Label {
                    Layout.fillWidth: true
                    color: Theme.muted
                    size: Theme.captionSize
                    text: Names.of(plate.table.Room.Variante)
                }
            }

            RowLayout {
                Label {
                    objectName: "Chiamata"
                    color: Theme.goldLight
                    size: text.length > 3 ? Theme.largeSize : Theme.titleSize
                    Layout.preferredHeight: 48
                    strong: true
                    text: plate.table.Chiamata || "–"
                }

                Pill {
                    color: Theme.wine
                    size: Theme.captionSize
                    text: plate.table.Moltiplicatore > 1 ? "×" + plate.table.Moltiplicatore : ""
                }
            }

            Label {
                size: Theme.captionSize
                text: plate.table.Mano > 0 ? "Mano " + plate.table.Mano + " di " + plate.options.Mani : "Asta"
            }
        }

        Label {
            color: plate.table.CartaChiamata !== 0 ? Theme.gold : Theme.faint
            size: Theme.captionSize
            strong: true
            text: "Briscola"
        }

        CardView {
            Layout.preferredHeight: 94
            cardId: plate.table.CartaChiamata
            faceUp: cardId !== 0
            dimmed: !faceUp
        }
    }
}
