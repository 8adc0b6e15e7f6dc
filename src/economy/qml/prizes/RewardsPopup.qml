pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Shell
import Zarn.Economy

PopupFrame {
    id: popup

    required property RicompenseAppManager controller

    screen: controller
    title: "I tuoi premi"
    iconName: "redeem"
    panelWidth: 1120
    panelHeight: 640

    ListPane {
        Layout.fillWidth: true
        Layout.fillHeight: true
        emptyIcon: "redeem"
        emptyText: "Nessun premio da ritirare.\nGioca e completa gli obiettivi per riceverne."
        model: popup.controller.items
        delegate: RewardRow { inbox: popup.controller }
    }
}
