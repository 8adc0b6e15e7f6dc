import QtQuick
import QtQuick.Layouts
import Zarn.Shell
import Zarn.Economy

// One reward of the inbox, with the one button that its state offers.
ListRow {
    id: row

    required property RicompenseAppManager inbox
    required property var entry
    readonly property var reward: entry.Ricompensa

    implicitHeight: Math.max(112, texts.implicitHeight + Theme.gap)

    Art { name: ["pack_gems_0", "pack_chips_0", "token"][row.reward.IdTipo] ?? "gift"; size: 88 }

    ColumnLayout {
        id: texts

        spacing: 2

        Label { Layout.fillWidth: true; color: Theme.goldLight; strong: true; text: row.reward.Titolo }
        Label { Layout.fillWidth: true; text: row.reward.Descrizione; wrapMode: Text.Wrap }

        Label {
            color: Theme.muted
            size: Theme.captionSize
            text: "Scade il " + row.entry.Scadenza
            visible: row.entry.Scadenza !== ""
        }
    }

    Amount { art: ["gem", "chip"][row.reward.IdTipo] ?? "token"; size: Theme.largeSize; value: row.reward.Ricompensa }

    Item {
        implicitWidth: 190
        implicitHeight: Theme.touch

        GameButton {
            objectName: "OnClickRitira"
            anchors.fill: parent
            visible: !row.entry.Waiting && !row.reward.Video
            text: "RITIRA"
            onClicked: row.inbox.OnClickRitira(row.reward.IdRicompensa)
        }

        GameButton {
            objectName: "OnClickRichiediVideo"
            anchors.fill: parent
            visible: !row.entry.Waiting && row.reward.Video
            iconName: "smart_display"
            kind: GameButton.Secondary
            text: "VIDEO"
            onClicked: row.inbox.OnClickRichiediVideo(row.reward.IdRicompensa)
        }

        GameButton {
            objectName: "OnClickGuarda"
            anchors.fill: parent
            visible: row.entry.Watchable
            iconName: "play_arrow"
            text: "GUARDA"
            onClicked: row.inbox.OnClickGuarda(row.reward.IdRicompensa)
        }
    }
}
