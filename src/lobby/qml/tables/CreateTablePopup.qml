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

                EntryFacts { posta: popup.mode.Posta }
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

        CreateButtons {
            liberoText: popup.controller.password === "" ? "TAVOLO LIBERO" : "CON PASSWORD " + popup.controller.password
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
