import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Shell

PopupFrame {
    id: popup

    required property RientraManager controller

    screen: controller
    title: "Torneo " + Names.of(controller.variante)
    iconName: "replay"

    Art { Layout.alignment: Qt.AlignHCenter; name: Names.art(popup.controller.variante); size: 160 }
    Paragraph { Layout.fillWidth: true; text: popup.controller.message }
    Amount { Layout.alignment: Qt.AlignHCenter; art: "gem"; value: popup.controller.gemme; size: Theme.titleSize }

    GameButton {
        objectName: "OnClickRientra"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 320
        enabled: popup.controller.mayReenter
        text: "RIENTRA"
        onClicked: popup.controller.OnClickRientra()
    }
}
