pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zarn.Shell
import Zarn.Economy

PopupFrame {
    id: popup

    required property ObbiettiviGiornalieriManager controller

    screen: controller
    title: "Obiettivi di oggi"
    iconName: "flag"
    panelWidth: 1200
    panelHeight: 688

    GridView {
        id: grid

        Layout.fillWidth: true
        Layout.fillHeight: true
        boundsBehavior: Flickable.StopAtBounds
        cellWidth: width / 2
        cellHeight: 92
        clip: true
        model: popup.controller.items
        delegate: ObjectiveLine { width: grid.cellWidth - Theme.tight }

        T.ScrollBar.vertical: ScrollMark {}

        EmptyState {
            anchors.centerIn: parent
            width: grid.width
            visible: grid.count === 0
            iconName: "flag"
            text: "Oggi non ci sono obiettivi."
        }
    }
}
