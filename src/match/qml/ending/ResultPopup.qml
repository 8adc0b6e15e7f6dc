pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Match
import Zarn.Shell

Item {
    id: popup

    required property RisultatoManager controller
    readonly property bool won: controller.conto.Vinta

    // After a lay-down the caller's cards lie face up on the table, turning one after the other, before the result.
    Item {
        id: laidDown

        objectName: "PanelCarteChiamante"
        anchors.fill: parent
        visible: popup.controller.mostraCarte

        Rectangle {
            anchors.centerIn: spread
            width: spread.width + 2 * Theme.margin
            height: spread.height + 2 * Theme.margin
            radius: Theme.radius + 6
            color: Theme.feltDeep
            opacity: 0.85
            border.color: Theme.gold
            border.width: 2
        }

        ColumnLayout {
            id: spread

            anchors.horizontalCenter: parent.horizontalCenter
            // Between the score box and the hand, whose cards stay in sight.
            y: parent.height * 0.435 - height / 2
            spacing: Theme.tight

            Heading {
                Layout.alignment: Qt.AlignHCenter
                size: Theme.titleSize
                text: "CALAMANO"
            }

            Label {
                Layout.alignment: Qt.AlignHCenter
                color: Theme.goldLight
                text: popup.controller.nomeChiamante + " scopre le sue carte"
            }

            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: popup.controller.carteChiamante.length > 6 ? -36 : 8

                Repeater {
                    model: popup.controller.carteChiamante

                    CardView {
                        id: card

                        required property int modelData
                        required property int index

                        height: 132
                        cardId: modelData
                        faceUp: false
                        rotation: (index - (popup.controller.carteChiamante.length - 1) / 2) * 3

                        SequentialAnimation {
                            running: laidDown.visible

                            PauseAnimation { duration: Theme.normal + card.index * 180 }
                            PropertyAction { target: card; property: "faceUp"; value: true }
                        }
                    }
                }
            }

            GameButton {
                objectName: "OnClickCloseCarteChiamante"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 320
                iconName: "emoji_events"
                text: "RISULTATO"
                onClicked: popup.controller.OnClickCloseCarteChiamante()
            }
        }
    }

    OutcomeFrame {
        anchors.fill: parent
        visible: !popup.controller.mostraCarte
        countdown: popup.controller.timer
        headline: popup.won ? "HAI VINTO" : "HAI PERSO"
        art: popup.won ? "trophy" : ""
        tint: popup.won ? Theme.feltLight : Qt.darker(Theme.wine, 1.4)
        celebrates: popup.won && visible
        mayContinue: popup.controller.mayClose
        onContinued: popup.controller.OnClickContinua()

        RowLayout {
            spacing: Theme.tight + 4

            Figure {
                caption: "Chiamante e compagno"

                Label { size: Theme.titleSize; strong: true; text: popup.controller.totaleCompagni }
            }

            Figure {
                caption: "Chiamata"

                Label { color: Theme.goldLight; size: Theme.titleSize; strong: true; text: popup.controller.chiamata }
            }

            Figure {
                caption: "Avversari"

                Label { size: Theme.titleSize; strong: true; text: 120 - popup.controller.totaleCompagni }
            }
        }

        AccountLines {
            conto: popup.controller.conto
            chipsCaption: popup.won ? "Chips vinte" : "Chips perse"
            gemsCaption: "Ingresso e cashback"
        }
    }
}
