import QtQuick
import QtQuick.Layouts
import Zarn.Core
import Zarn.Platform
import Zarn.Shell

PopupFrame {
    id: popup

    required property InfoApp controller

    screen: controller
    title: "Informazioni"
    iconName: "info_outline"
    panelWidth: 768

    Item {
        Layout.fillWidth: true
        implicitHeight: 200

        Art { anchors.fill: parent; visible: !idPlayer.checked; name: "logo" }
        Picture {
            objectName: "cRawImage"
            anchors.fill: parent
            visible: idPlayer.checked
            image: popup.controller.barcode
        }
    }

    Paragraph { Layout.fillWidth: true; color: Theme.muted; text: "Il tuo ZARN ID: toccalo per il codice a barre." }

    Chip { id: idPlayer; objectName: "idPlayer"; Layout.fillWidth: true; checkable: true; text: Session.playerId }

    RowLayout {
        spacing: Theme.gap

        GameButton {
            objectName: "OnClickSocial"
            Layout.fillWidth: true
            kind: GameButton.Secondary
            iconName: "thumb_up"
            text: "PAGINA SOCIAL"
            onClicked: popup.controller.OnClickSocial()
        }
        GameButton {
            objectName: "OnClickVideo"
            Layout.fillWidth: true
            kind: GameButton.Secondary
            iconName: "play_circle"
            text: "CANALE VIDEO"
            onClicked: popup.controller.OnClickVideo()
        }
    }
}
