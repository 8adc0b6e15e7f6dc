pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Platform
import Zarn.Shell
import Zarn.Economy

PopupFrame {
    id: popup

    required property ShopManager controller

    screen: controller
    title: "Negozio"
    iconName: "storefront"
    panelWidth: 1200
    panelHeight: 660

    GridLayout {
        columns: 3
        columnSpacing: Theme.gap
        rowSpacing: Theme.margin

        Repeater {
            model: popup.controller.lista

            OfferCard {
                required property var entry
                required property int index

                objectName: "Acquista"
                Layout.fillWidth: true
                Layout.fillHeight: true
                art: "pack_gems_" + index
                currency: "gem"
                price: Ui.Price(entry.Prezzo)
                promo: entry.Promo
                quantity: entry.Quantita
                text: entry.Titolo
                onClicked: popup.controller.Acquista(index)
            }
        }
    }
}
