import QtQuick
import QtQuick.Layouts
import Zarn.Platform
import Zarn.Shell

PopupFrame {
    id: popup

    required property TrialPurchaseSheet controller

    screen: controller
    title: "Acquisto di prova"
    iconName: "science"

    ListRow {
        Layout.fillWidth: true

        Label { Layout.fillWidth: true; size: Theme.largeSize; strong: true; text: popup.controller.product }
        Label { color: Theme.goldLight; size: Theme.largeSize; strong: true; text: popup.controller.price }
    }

    Paragraph {
        Layout.fillWidth: true
        color: popup.controller.declined ? Theme.loss : Theme.muted
        text: popup.controller.declined ? "Pagamento rifiutato."
                                        : "Questo è un negozio di prova: non ti verrà addebitato nulla."
    }

    GameButton {
        objectName: "OnClickPay"
        Layout.fillWidth: true
        visible: !popup.controller.declined
        text: "SIMULA IL PAGAMENTO"
        onClicked: popup.controller.OnClickPay()
    }

    GameButton {
        objectName: "OnClickDecline"
        Layout.fillWidth: true
        kind: GameButton.Secondary
        visible: !popup.controller.declined
        text: "SIMULA UN RIFIUTO"
        onClicked: popup.controller.OnClickDecline()
    }
}
