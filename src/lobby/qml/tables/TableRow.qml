pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Lobby
import Zarn.Shell

TableRowFrame {
    id: row

    Grid {
        Layout.preferredWidth: 84
        columns: 3

        Icon { objectName: "Password"; visible: row.options.Password !== ""; name: "lock"; size: 28; color: Theme.gold }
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
}
