pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Lobby
import Zarn.Shell

Item {
    id: popup

    required property CreaTavoloManager controller
    readonly property var mode: controller.mode

    PopupFrame {
        anchors.fill: parent
        screen: popup.controller
        title: "Nuovo tavolo · " + Names.of(popup.controller.variante) + " · " + Names.of(popup.mode.Modalita)
        panelWidth: 1120

        RowLayout {
            spacing: Theme.margin

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 520
                spacing: Theme.tight

                Fact {
                    visible: popup.controller.listaStartAsta.length > 0
                    caption: "Asta da"

                    TabStrip {
                        objectName: "StartAsta"
                        Layout.fillWidth: false
                        captions: popup.controller.listaStartAsta
                        itemIndex: captions.indexOf(popup.controller.startAsta)
                        onChosen: index => popup.controller.startAsta = captions[index]
                    }
                }

                Fact {
                    caption: "Carte in mano"

                    TabStrip {
                        objectName: "Mani"
                        Layout.fillWidth: false
                        captions: popup.mode.Mani
                        itemIndex: captions.indexOf(popup.controller.mani)
                        onChosen: index => popup.controller.mani = captions[index]
                    }
                }

                Toggle {
                    objectName: "tooglePuntiVisibili"
                    visible: popup.mode.PuntiVisibili
                    checked: popup.controller.puntiVisibili
                    text: "Punti visibili"
                    onToggled: popup.controller.puntiVisibili = checked
                }

                Toggle {
                    objectName: "toggleAstaDiretta"
                    visible: popup.mode.AstaDiretta && popup.controller.variante !== "ChiamaDue"
                    text: "Asta diretta"
                    onToggled: popup.controller.astaDiretta = checked
                }

                Toggle {
                    objectName: "toogleGiocaChiamante"
                    visible: popup.controller.variante === "Classica"
                    text: "Apre il chiamante"
                    onToggled: popup.controller.giocaChiamante = checked
                }
            }

            Section {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 520

                Fact {
                    caption: "Ingresso"

                    Amount { art: "gem"; value: popup.mode.Posta.IngressoGemme }
                    Amount { value: popup.mode.Posta.IngresssoChips }
                }

                Fact { caption: "Posta"; Amount { value: popup.mode.Posta.PostaChips } }
                Fact { caption: "Cauzione"; Amount { art: "gem"; value: popup.mode.Posta.CauzioneGemme } }
                Heading { size: Theme.largeSize; text: "Si vince fino a" }

                Fact {
                    caption: "Chiamante"

                    Amount { art: "gem"; value: popup.controller.vincite.gemmeChiamante }
                    Amount { value: popup.controller.vincite.chipsChiamante }
                }

                Fact {
                    caption: "Gli altri"

                    Amount { art: "gem"; value: popup.controller.vincite.gemmeAltri }
                    Amount { value: popup.controller.vincite.chipsAltri }
                }

                GameButton {
                    objectName: "OnClickInfo"
                    Layout.fillWidth: true
                    kind: GameButton.Link
                    iconName: "info_outline"
                    text: "Vincite e perdite"
                    onClicked: popup.controller.OnClickInfo()
                }
            }
        }

        RowLayout {
            spacing: Theme.gap

            GameButton {
                objectName: "OnClickCreaTavoloPrivato"
                Layout.fillWidth: true
                kind: GameButton.Secondary
                iconName: "lock"
                text: "PRIVATO"
                onClicked: popup.controller.OnClickCreaTavoloPrivato()
            }

            GameButton {
                objectName: "OnClickCreaTavoloAmici"
                Layout.fillWidth: true
                kind: GameButton.Secondary
                iconName: "group"
                text: "SOLO AMICI"
                onClicked: popup.controller.OnClickCreaTavoloAmici()
            }

            GameButton {
                objectName: "OnClickCreaTavoloLibero"
                Layout.fillWidth: true
                text: popup.controller.password === "" ? "TAVOLO LIBERO" : "CON PASSWORD " + popup.controller.password
                onClicked: popup.controller.OnClickCreaTavoloLibero()
            }
        }
    }

    Sheet {
        anchors.fill: parent
        shown: popup.controller.passwordPanel
        title: "Tavolo privato"
        iconName: "lock"
        panelWidth: 560
        onCloseRequested: popup.controller.OnClickClosePasswordPanel()

        Paragraph { Layout.fillWidth: true; text: "Comunica questa password a chi vuoi al tavolo." }

        Label {
            objectName: "Password"
            Layout.alignment: Qt.AlignHCenter
            color: Theme.goldLight
            font.letterSpacing: 12
            size: Theme.heroSize
            strong: true
            text: popup.controller.password
        }

        GameButton {
            objectName: "OnClickConfermaPassword"
            Layout.fillWidth: true
            text: "CREA TAVOLO"
            onClicked: popup.controller.OnClickConfermaPassword()
        }
    }
}
