import QtQuick
import QtQuick.Layouts
import Zarn.Shell
import Zarn.Economy

PopupFrame {
    id: popup

    required property FreeCoinManager controller

    screen: controller
    title: "Gemme gratis"
    iconName: "smart_display"
    panelWidth: 600

    Art { Layout.alignment: Qt.AlignHCenter; name: "pack_gems_0"; size: 200 }
    Heading { Layout.alignment: Qt.AlignHCenter; size: Theme.heroSize; text: popup.controller.gemme + " gemme" }

    Paragraph {
        Layout.fillWidth: true
        color: Theme.muted
        text: popup.controller.phase === FreeCoinManager.Skipped ? "Video interrotto: chiudi e riprova."
                                                                 : "per ogni video che guardi fino alla fine"
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: Theme.touch

        GameButton {
            objectName: "OnRichiediButton"
            anchors.fill: parent
            visible: popup.controller.phase === FreeCoinManager.Offered
            iconName: "smart_display"
            text: "RICHIEDI VIDEO"
            onClicked: popup.controller.OnRichiediButton()
        }

        GameButton {
            objectName: "OnclickButton"
            anchors.fill: parent
            visible: popup.controller.phase === FreeCoinManager.Loaded
            iconName: "play_arrow"
            text: "GUARDA"
            onClicked: popup.controller.OnclickButton()
        }
    }
}
