import QtQuick
import QtQuick.Layouts
import Zarn.Core
import Zarn.Shell

PopupFrame {
    id: popup

    required property EditNickNameManager controller

    screen: controller
    title: controller.titolo
    iconName: "badge"

    Paragraph {
        Layout.fillWidth: true
        color: Theme.muted
        text: "È il nome che gli altri vedranno al tavolo:\nfino a 15 lettere e cifre, senza spazi."
    }

    Field {
        id: nickName

        objectName: "nickName"
        Layout.fillWidth: true
        focus: true
        iconName: "person"
        placeholderText: "Nickname"
        text: Session.displayName
        onAccepted: popup.controller.OnClickConferma(text)
    }

    GameButton {
        objectName: "OnClickConferma"
        Layout.fillWidth: true
        enabled: !popup.controller.busy
        text: "CONFERMA"
        onClicked: popup.controller.OnClickConferma(nickName.text)
    }

    Paragraph { Layout.fillWidth: true; color: Theme.faint; size: Theme.captionSize; text: popup.controller.deviceId }
}
