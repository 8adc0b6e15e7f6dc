import QtQuick
import QtQuick.Layouts
import Zarn.Match
import Zarn.Shell

PopupFrame {
    id: popup

    required property SpiaPanelManager controller

    screen: controller
    title: controller.title
    iconName: "visibility"
    panelWidth: 920

    CardRow { Layout.alignment: Qt.AlignHCenter; cards: popup.controller.cards }
    Paragraph { Layout.fillWidth: true; visible: popup.controller.cards.length === 0; text: "Nessuna carta." }
}
