pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Shell

PopupFrame {
    id: popup

    required property NewsPanelManager controller

    screen: controller
    title: controller.news.Titolo
    panelWidth: 960
    panelHeight: 620

    ListPane {
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: 1

        delegate: Paragraph {
            width: ListView.view.width - Theme.gap
            horizontalAlignment: Text.AlignLeft
            size: Theme.bodySize + 2
            text: popup.controller.news.Message
        }
    }

    RowLayout {
        Toggle {
            objectName: "nonMostrare"
            Layout.fillWidth: true
            checked: popup.controller.nonMostrare
            text: "Non mostrare più"
            onToggled: popup.controller.nonMostrare = checked
        }
        GameButton {
            objectName: "OnClickInfoButton"
            visible: popup.controller.news.Link !== ""
            iconName: "open_in_new"
            text: "SCOPRI DI PIÙ"
            onClicked: popup.controller.OnClickInfoButton()
        }
    }
}
