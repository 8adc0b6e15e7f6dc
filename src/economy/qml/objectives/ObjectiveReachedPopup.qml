import QtQuick
import QtQuick.Layouts
import Zarn.Shell
import Zarn.Economy

PopupFrame {
    id: popup

    required property ObbiettivoRaggiuntoManager controller

    screen: controller
    title: "Obiettivo raggiunto!"
    iconName: "flag"

    Art { Layout.alignment: Qt.AlignHCenter; name: "trophy"; size: 180 }
    ObjectiveLine { Layout.fillWidth: true; entry: popup.controller.obbiettivo }
    Paragraph { Layout.fillWidth: true; color: Theme.muted; text: "La ricompensa ti aspetta tra i Premi." }
    GameButton { objectName: "OnClickClose"; Layout.fillWidth: true; text: "OK"; onClicked: popup.controller.Back() }
}
