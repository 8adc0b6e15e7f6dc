import QtQuick
import QtQuick.Layouts
import Zarn.Duel
import Zarn.Lobby
import Zarn.Shell

Item {
    id: popup

    required property BriscolaCreaTavoloManager controller
    readonly property var mode: controller.mode

    PopupFrame {
        anchors.fill: parent
        screen: popup.controller
        title: "Nuovo tavolo · Briscola · " + Names.of(popup.mode.Modalita)
        panelWidth: 1040

        RowLayout {
            spacing: Theme.margin

            ColumnLayout {
                Layout.preferredWidth: 500
                spacing: Theme.tight

                TabStrip {
                    objectName: "toggleVeloce"
                    captions: ["Partita veloce", "Andata e ritorno"]
                    itemIndex: popup.controller.veloce ? 0 : 1
                    onChosen: index => popup.controller.veloce = index === 0
                }

                TabStrip {
                    objectName: "CarteCoperte"
                    captions: ["Carte coperte", "Carte scoperte"]
                    itemIndex: popup.controller.carteCoperte ? 0 : 1
                    onChosen: index => popup.controller.carteCoperte = index === 0
                }

                Toggle {
                    objectName: "togglePunti"
                    visible: popup.mode.PuntiVisibili
                    checked: popup.controller.mostraPunti
                    text: "Punti visibili"
                    onToggled: popup.controller.mostraPunti = checked
                }

                Toggle {
                    objectName: "TavoloNascosto"
                    text: "Nascondi il tavolo quando è pieno"
                    onToggled: popup.controller.tavoloNascosto = checked
                }
            }

            Section {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 460

                Art { Layout.alignment: Qt.AlignHCenter; name: Names.art(popup.mode.Modalita); size: 120 }
                EntryFacts { posta: popup.mode.Posta }
            }
        }

        CreateButtons {
            onPrivato: popup.controller.OnClickCreaTavoloPrivato()
            onAmici: popup.controller.OnClickCreaTavoloAmici()
            onLibero: popup.controller.OnClickCreaTavoloLibero()
        }
    }

    NewPasswordSheet {
        anchors.fill: parent
        shown: popup.controller.passwordPanel
        password: popup.controller.password
        onConfirmed: popup.controller.OnClickConfermaPassword()
        onCloseRequested: popup.controller.OnClickClosePasswordPanel()
    }
}
