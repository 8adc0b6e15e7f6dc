import QtQuick
import QtQuick.Layouts
import Zarn.Lobby
import Zarn.Shell

// The end of a table's row: what it costs to sit down, and the way in.
RowLayout {
    id: row

    required property var entry
    required property TableList controller
    readonly property var options: entry.Tavolo.Impostazioni

    Layout.fillWidth: false
    spacing: Theme.gap

    Column {
        Layout.preferredWidth: Math.max(120, implicitWidth)

        Amount { art: "gem"; value: row.options.IngressoGemme + row.options.CauzioneGemme }
        Amount { value: row.options.IngressoChips }
    }

    Row {
        IconButton {
            objectName: "OnClickInfoPosta"
            visible: row.entry.Tavolo.Variante !== "Briscola"
            iconName: "paid"
            onClicked: row.controller.OnClickInfoPosta(row.entry.IdTavolo)
        }

        IconButton {
            objectName: "OnClickInfo"
            enabled: !row.options.SoloAmici
            opacity: enabled ? 1 : 0
            iconName: "groups"
            onClicked: row.controller.OnClickInfo(row.entry.IdTavolo)
        }
    }

    GameButton {
        objectName: "OnClickEntra"
        visible: row.entry.MostraEntra
        enabled: row.entry.Entrabile
        text: "ENTRA"
        onClicked: row.controller.OnClickEntra(row.entry.IdTavolo)
    }
}
