import QtQuick
import QtQuick.Layouts
import Zarn.Shell
import Zarn.Economy

PopupFrame {
    id: popup

    required property RisultatoSolitarioManager controller
    readonly property bool won: controller.won

    screen: controller
    closable: false
    panelWidth: 560
    title: won ? "Hai vinto!" : "Hai perso"

    Art { Layout.alignment: Qt.AlignHCenter; name: popup.won ? "trophy" : "tile_solitario"; size: 180 }

    Amount {
        objectName: "Gettoni"
        Layout.alignment: Qt.AlignHCenter
        art: "gem"
        color: Theme.goldLight
        size: Theme.titleSize
        value: popup.controller.gemme
        visible: popup.won
    }

    Paragraph { Layout.fillWidth: true; text: "Non ci sono più mosse possibili."; visible: !popup.won }

    GameButton {
        objectName: "OnClickRichiediVideo"
        Layout.fillWidth: true
        iconName: "ondemand_video"
        text: "RADDOPPIA CON UN VIDEO"
        visible: popup.controller.videoOffered
        onClicked: popup.controller.OnClickRichiediVideo()
    }

    GameButton {
        objectName: popup.won ? "OnClickRitira" : "OnClickCloseHaiPerso"
        Layout.fillWidth: true
        kind: popup.controller.videoOffered ? GameButton.Secondary : GameButton.Primary
        text: popup.won ? "RITIRA" : "CHIUDI"
        onClicked: popup.controller.Back()
    }
}
