import QtQuick
import QtQuick.Layouts
import Zarn.Lobby
import Zarn.Shell

TableRowFrame {
    id: row

    // Under the name, so that a long one keeps its room.
    marks: [
        Icon { visible: row.options.Password !== ""; name: "lock"; size: 26; color: Theme.gold },
        Icon { visible: row.options.SoloAmici; name: "group"; size: 26; color: Theme.gold },
        Icon { visible: row.options.Nascosto; name: "visibility_off"; size: 26; color: Theme.muted }
    ]

    Stat {
        Layout.preferredWidth: 172
        caption: "Partita"

        Label { height: 34; text: row.options.Veloce ? "Veloce" : "Andata e ritorno" }
    }

    Stat {
        Layout.preferredWidth: 100
        caption: "Carte"

        Label {
            height: 34
            color: row.options.IsScoperta ? Theme.gold : Theme.ivory
            text: row.options.IsScoperta ? "Scoperte" : "Coperte"
        }
    }

    Stat { Layout.preferredWidth: 52; caption: "Punti"; Tick { height: 34; on: row.options.MostraPunti } }
}
