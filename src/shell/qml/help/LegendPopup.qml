import QtQuick
import QtQuick.Layouts
import Zarn.Shell

PopupFrame {
    id: popup

    required property InfoLegendaManager controller

    screen: controller
    title: "Legenda"
    iconName: "menu_book"
    panelWidth: 1180

    GridLayout {
        columns: 2
        columnSpacing: Theme.margin
        rowSpacing: Theme.gap

        Repeater {
            model: [
                ["role_chiamante", "Chiamante", "Ha vinto l'asta e chiama la carta"],
                ["gem", "Gemme", "Pagano l'ingresso e la cauzione"],
                ["role_compagno", "Compagno", "Ha in mano la carta chiamata"],
                ["chip", "Chips", "La posta che si vince e si perde"],
                ["role_avversario", "Avversario", "Gioca contro chiamante e compagno"],
                ["lifebuoy", "Salvagente", "Se tutti lo chiedono, annulla la partita"],
                ["role_super", "Super", "Il chiamante che gioca da solo"],
                ["medal_gold", "Medaglie", "Premiano i primi delle classifiche"]
            ]

            RowLayout {
                id: symbol

                required property var modelData

                Layout.preferredWidth: 500
                spacing: Theme.gap

                Art { name: symbol.modelData[0]; size: 80 }
                ColumnLayout {
                    spacing: 0

                    Heading { size: Theme.largeSize + 4; text: symbol.modelData[1] }
                    Label { Layout.fillWidth: true; text: symbol.modelData[2] }
                }
            }
        }
    }

    Toggle {
        objectName: "nonMostrare"
        Layout.alignment: Qt.AlignHCenter
        checked: popup.controller.nonMostrare
        text: "Non mostrare più"
        onToggled: popup.controller.nonMostrare = checked
    }
}
