import QtQuick
import QtQuick.Layouts
import Zarn.Lobby
import Zarn.Shell

PopupFrame {
    id: popup

    required property CreaTavoloLiberoManager controller

    screen: controller
    title: "Nuovo tavolo pubblico"
    panelWidth: 880

    RowLayout {
        spacing: Theme.margin

        Art { name: Names.art(popup.controller.variante); size: 240 }

        ColumnLayout {
            Fact {
                caption: "Variante"

                Stepper {
                    objectName: "OnClickVariante"
                    Layout.maximumWidth: 360
                    Layout.minimumWidth: 360
                    text: Names.of(popup.controller.variante)
                    onStepped: step => popup.controller.OnClickVariante(step)
                }
            }

            Fact {
                visible: popup.controller.offersMani
                caption: "Carte in mano"

                Stepper {
                    objectName: "OnClickCarte"
                    Layout.maximumWidth: 360
                    Layout.minimumWidth: 360
                    text: popup.controller.mani
                    onStepped: step => popup.controller.OnClickCarte(step)
                }
            }

            Fact {
                visible: popup.controller.offersChiamata
                caption: "Asta da"

                Stepper {
                    objectName: "OnClickChiamata"
                    Layout.maximumWidth: 360
                    Layout.minimumWidth: 360
                    text: popup.controller.chiamataSelezionata
                    onStepped: step => popup.controller.OnClickChiamata(step)
                }
            }

            Toggle {
                objectName: "astaDiretta"
                checked: popup.controller.astaDiretta
                text: "Asta diretta"
                visible: !popup.controller.offersChiamata
                onToggled: popup.controller.astaDiretta = checked
            }
        }
    }

    GameButton {
        objectName: "OnClickCrea"
        Layout.fillWidth: true
        text: "CREA TAVOLO"
        onClicked: popup.controller.OnClickCrea()
    }
}
