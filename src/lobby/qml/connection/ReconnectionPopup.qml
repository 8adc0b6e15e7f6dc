import QtQuick
import QtQuick.Layouts
import Zarn.Lobby
import Zarn.Shell

PopupFrame {
    id: popup

    required property Riconnesione controller

    screen: controller
    title: "Connessione persa"
    iconName: "wifi_off"
    iconColor: Theme.loss
    panelWidth: 760

    Paragraph { Layout.fillWidth: true; strong: true; text: popup.controller.message }

    Section {
        Layout.fillWidth: true

        Fact {
            caption: "Stato"

            Spinner { visible: popup.controller.connecting; implicitWidth: 28; implicitHeight: 28 }
            Label { text: popup.controller.state }
        }

        Fact { caption: "Rete"; Label { text: popup.controller.internetState } }
    }

    RowLayout {
        enabled: !popup.controller.connecting
        spacing: Theme.gap

        GameButton {
            objectName: "OnClickRiconnessione"
            Layout.fillWidth: true
            kind: popup.controller.hasTable ? GameButton.Secondary : GameButton.Primary
            text: popup.controller.hasTable ? "LASCIA IL TAVOLO" : "RICONNETTI"
            onClicked: popup.controller.OnClickRiconnessione()
        }

        GameButton {
            objectName: "OnckickRejoin"
            Layout.fillWidth: true
            visible: popup.controller.hasTable
            text: "TORNA AL TAVOLO"
            onClicked: popup.controller.OnckickRejoin()
        }
    }
}
