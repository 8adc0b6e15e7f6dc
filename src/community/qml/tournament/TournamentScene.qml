pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Platform
import Zarn.Shell

SceneFrame {
    id: scene

    required property VarianteTorneoManager controller

    screen: controller
    title: "Torneo"
    art: "tile_torneo"

    actions: IconButton {
        objectName: "OnClickAmiciOnLine"
        iconName: "group"
        onClicked: scene.controller.OnClickAmiciOnLine()
    }

    component Pool: Fact {
        property alias chips: amount.value

        Amount { id: amount; size: Theme.captionSize }
    }

    EmptyState {
        anchors.centerIn: parent
        width: 560
        visible: scene.controller.variants.count === 0 && !scene.controller.busy
        iconName: "emoji_events"
        text: "Il torneo non è disponibile in questo momento."
    }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Repeater {
            model: scene.controller.variants

            TournamentCard {
                id: card

                required property var entry

                variante: entry.Name
                onBoardRequested: scene.controller.OnClickClassifica(variante)

                Pool { caption: "Settimana"; chips: card.entry.MontepremiTorneo.Settimana }
                Pool { caption: "Mese"; chips: card.entry.MontepremiTorneo.Mese }
                Pool { caption: "Stagione"; chips: card.entry.MontepremiTorneo.Stagione }

                StatisticheTorneoManager {
                    Layout.fillWidth: true
                    giocate: card.entry.Statistiche.Giocate
                    maxPartite: card.entry.MaxPartite
                    punti: card.entry.Statistiche.Punti
                }

                Row {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gap

                    Repeater {
                        model: ["L", "M", "M", "G", "V", "S", "D"]

                        Label {
                            required property int index
                            required property string modelData

                            opacity: card.entry.Days.includes((index + 1) % 7) ? 1 : 0.25
                            size: Theme.captionSize
                            strong: true
                            text: modelData
                        }
                    }
                }

                // While the variant is closed, when it opens matters more than its hours.
                Label {
                    objectName: "Orario"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: card.entry.Chiuso ? Theme.goldLight : Theme.muted
                    size: Theme.captionSize
                    strong: card.entry.Chiuso
                    text: card.entry.Chiuso ? card.entry.Riapre
                                            : "dalle " + card.entry.StartTime + " alle " + card.entry.StopTime
                }

                // A closed variant still answers a press, with the reason why it is closed.
                GameButton {
                    readonly property bool usedUp: card.entry.Statistiche.Giocate >= card.entry.MaxPartite

                    objectName: "OnClik"
                    Layout.fillWidth: true
                    enabled: card.entry.Ready
                    opacity: card.entry.Chiuso ? 0.7 : 1
                    kind: card.entry.Chiuso ? GameButton.Secondary : GameButton.Primary
                    art: usedUp || card.entry.Chiuso ? "" : "chip"
                    iconName: card.entry.Chiuso ? "lock" : usedUp ? "replay" : ""
                    text: card.entry.Chiuso ? "Chiuso" : usedUp ? "Rientra" : Ui.Number(card.entry.Chips) + " · Gioca"
                    onClicked: scene.controller.OnClik(card.variante)
                }
            }
        }
    }
}
