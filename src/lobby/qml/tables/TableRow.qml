pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Lobby
import Zarn.Shell

ListRow {
    id: row

    required property var entry
    required property TableList controller
    readonly property var options: entry.Tavolo.Impostazioni

    objectName: "table"
    implicitHeight: 88
    opacity: entry.Giocatori < entry.Posti ? 1 : 0.55

    Column {
        Layout.fillWidth: true
        spacing: 2

        Label { width: parent.width; strong: true; text: row.entry.NomeTavolo }

        Row {
            Repeater {
                model: Math.min(5, row.entry.Posti)

                Icon {
                    required property int index

                    name: "person"
                    size: 26
                    color: index < row.entry.Giocatori ? Theme.gold : Theme.line
                }
            }

            Label { leftPadding: Theme.tight; color: Theme.muted; text: row.entry.Giocatori + "/" + row.entry.Posti }
        }
    }

    Grid {
        Layout.preferredWidth: 84
        columns: 3

        Icon { visible: row.options.Password !== ""; name: "lock"; size: 28; color: Theme.gold }
        Icon { visible: row.options.SoloAmici; name: "group"; size: 28; color: Theme.gold }
        Icon { visible: row.options.MostraPunti; name: "visibility"; size: 28; color: Theme.muted }
        Icon { visible: row.options.AstaDiretta; name: "bolt"; size: 28; color: Theme.muted }
        Icon {
            visible: row.options.GiocaChiamante && row.entry.Tavolo.Variante === "Classica"
            name: "flag"
            size: 28
            color: Theme.muted
        }
    }

    Stat {
        Layout.preferredWidth: 52
        caption: "Asta"

        Label { color: row.entry.ColoreChiamata; size: Theme.largeSize; strong: true; text: row.options.StartAsta }
    }

    Stat {
        Layout.preferredWidth: 56
        caption: "Mani"

        Label { size: Theme.largeSize; text: row.entry.Mano + "/" + row.options.Mani }
    }

    Stat { Layout.preferredWidth: 140; caption: "Posta"; Amount { value: row.options.PostaChips } }

    Column {
        Layout.preferredWidth: 120

        Amount { art: "gem"; value: row.options.IngressoGemme + row.options.CauzioneGemme }
        Amount { value: row.options.IngressoChips }
    }

    Row {
        IconButton {
            objectName: "OnClickInfoPosta"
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
