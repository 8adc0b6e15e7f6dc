pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Platform
import Zarn.Shell

SceneFrame {
    id: scene

    required property VariantiTorneoTeamManager controller

    screen: controller
    title: "Torneo Team"
    art: "mode_TorneoTeam"

    EmptyState {
        anchors.centerIn: parent
        width: 560
        visible: scene.controller.variants.count === 0
        iconName: "groups"
        text: "Il torneo dei team non è aperto in nessuna variante."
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

                Amount {
                    Layout.alignment: Qt.AlignHCenter
                    art: "gem"
                    value: card.entry.Torneo.MontepremiGemme
                    size: Theme.largeSize
                }

                StatisticheTorneoManager {
                    Layout.fillWidth: true
                    giocate: card.entry.Iniziate
                    maxPartite: card.entry.Torneo.MaxPartite
                    punti: card.entry.Punti
                }

                Item {
                    Layout.fillWidth: true
                    implicitHeight: Theme.touch

                    Label { anchors.centerIn: parent; visible: !fee.visible; color: Theme.gain; text: "Manche pagata" }

                    GameButton {
                        id: fee

                        objectName: "OnClickDiritto"
                        anchors.fill: parent
                        visible: card.entry.OffersManche
                        kind: card.entry.MayEnter ? GameButton.Secondary : GameButton.Primary
                        art: "gem"
                        text: Ui.Number(card.entry.Torneo.GemmeManche) + " · Manche"
                        onClicked: scene.controller.OnClickDiritto(card.variante)
                    }
                }

                GameButton {
                    objectName: "OnClickEntra"
                    Layout.fillWidth: true
                    enabled: card.entry.MayEnter
                    kind: enabled ? GameButton.Primary : GameButton.Secondary
                    text: "Entra"
                    onClicked: scene.controller.OnClickEntra(card.variante)
                }
            }
        }
    }
}
