pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Platform
import Zarn.Shell
import Zarn.Economy

PopupFrame {
    id: popup

    required property ConversionScreen controller
    readonly property bool buysChips: controller.buysChips

    screen: controller
    title: buysChips ? "Aggiungi chips" : "Converti chips in gemme"
    iconName: "swap_horiz"
    panelWidth: 1120

    ListPane {
        id: list

        Layout.fillWidth: true
        Layout.preferredHeight: 350
        emptyText: "Non ci sono offerte."
        model: popup.controller.offers
        orientation: ListView.Horizontal
        spacing: Theme.gap

        delegate: OfferCard {
            required property var entry
            required property int index

            objectName: "OnClickButton"
            width: (list.width - 3 * list.spacing) / (list.count > 4 ? 4.4 : 4)
            height: list.height - Theme.tight
            art: popup.buysChips ? "pack_chips_" + Math.max(0, Math.min(3, entry.IndexIcon))
                                 : "pack_gems_" + Math.min(5, entry.IndexIcon)
            currency: popup.buysChips ? "chip" : "gem"
            price: Ui.Number(popup.buysChips ? entry.Gemme : entry.Chips)
            priceArt: popup.buysChips ? "gem" : "chip"
            quantity: popup.buysChips ? entry.Chips : entry.Gemme
            onClicked: popup.controller.OnClickButton(index)
        }
    }

    Balances { Layout.alignment: Qt.AlignHCenter; showsAdd: false }
}
