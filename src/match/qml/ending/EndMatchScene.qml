import QtQuick
import QtQuick.Layouts
import Zarn.Match
import Zarn.Shell

SceneFrame {
    id: scene

    required property FinePartitaManager controller
    readonly property bool callMade: controller.totaleCompagni >= controller.chiamata
    readonly property CountdownProgress time: CountdownProgress { countdown: scene.controller.timer }

    screen: controller
    title: "Fine partita"
    actions: WidgetSlot { screen: scene.controller; slot: "EndMatch/Actions" }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap

            EndMatchSide {
                controller: scene.controller
                players: scene.controller.compagni
                title: players.count > 1 ? "Chiamante e compagno" : "Chiamante solo"
                total: scene.controller.totaleCompagni
                won: scene.callMade

                CardView { height: 168; rotation: -5; cardId: scene.controller.cartaChiamata }

                Column {
                    anchors.verticalCenter: parent.verticalCenter

                    Label { color: Theme.muted; text: "Chiamata" }
                    Label {
                        color: Theme.goldLight
                        size: Theme.heroSize
                        strong: true
                        text: scene.controller.chiamata
                    }
                }
            }

            EndMatchSide {
                controller: scene.controller
                players: scene.controller.avversari
                title: "Avversari"
                total: 120 - scene.controller.totaleCompagni
                won: !scene.callMade
            }
        }

        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap

            GameButton {
                objectName: "OnClickScore"
                kind: GameButton.Secondary
                iconName: "leaderboard"
                text: "PUNTEGGI"
                onClicked: scene.controller.OnClickScore()
            }

            GameButton {
                objectName: "OnClickDettaglioCarte"
                kind: GameButton.Secondary
                iconName: "style"
                text: "CARTE"
                onClicked: scene.controller.OnClickDettaglioCarte()
            }

            Item { Layout.fillWidth: true }

            Spinner { visible: scene.controller.waiting; implicitWidth: 40; implicitHeight: 40 }
            Label { visible: scene.controller.waiting; text: "In attesa degli altri giocatori" }

            GameButton {
                objectName: "OnClickEsci"
                Layout.preferredWidth: 180
                visible: scene.controller.timer.running || scene.controller.expelled
                kind: GameButton.Danger
                text: "ESCI"
                onClicked: scene.controller.OnClickEsci()
            }

            GameButton {
                objectName: "OnClickContinua"
                Layout.preferredWidth: 300
                visible: scene.controller.timer.running
                text: "CONTINUA (" + Math.floor(scene.time.remaining) + ")"
                onClicked: scene.controller.OnClickContinua()
            }
        }
    }
}
