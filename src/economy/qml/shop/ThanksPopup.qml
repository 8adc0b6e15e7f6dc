import QtQuick
import QtQuick.Layouts
import Zarn.Shell
import Zarn.Economy

PopupFrame {
    id: popup

    required property RingraziamnetoManager controller

    screen: controller
    title: "Grazie per l'acquisto!"
    iconName: "favorite"
    panelWidth: 560

    Art { Layout.alignment: Qt.AlignHCenter; name: "pack_gems_" + popup.controller.pack; size: 240 }

    Amount {
        Layout.alignment: Qt.AlignHCenter
        art: "gem"
        signed: true
        size: Theme.titleSize
        value: popup.controller.gemme
    }

    GameButton { objectName: "onCLickChiudi"; Layout.fillWidth: true; text: "OK"; onClicked: popup.controller.Back() }
}
