pragma ComponentBehavior: Bound
import QtQuick
import Zarn.Lobby

// One tab for each mode of a table list. Put it inside a layout.
Repeater {
    id: tabs

    required property ListaTavoliManager controller

    model: tabs.controller.tabs

    CountTab {
        required property var entry

        member: entry.Modalita
        free: entry.TavoliLiberi
        total: entry.TavoliCount
        premium: entry.Premium
        selected: member === tabs.controller.modalita
        onClicked: tabs.controller.OnClickTab(member)
    }
}
