import QtQuick
import QtQuick.Layouts
import Zarn.Lobby
import Zarn.Shell

TableRowFrame {
    id: row

    Icon { visible: row.options.Password !== ""; name: "lock"; color: Theme.gold }
    Icon { visible: row.options.SoloAmici; name: "group"; color: Theme.gold }
    Icon { visible: row.options.Nascosto; name: "visibility_off"; color: Theme.muted }

    Stat {
        Layout.preferredWidth: 190
        caption: "Partita"

        Label { height: 34; text: row.options.Veloce ? "Veloce" : "Andata e ritorno" }
    }

    Stat {
        Layout.preferredWidth: 110
        caption: "Carte"

        Label {
            height: 34
            color: row.options.IsScoperta ? Theme.gold : Theme.ivory
            text: row.options.IsScoperta ? "Scoperte" : "Coperte"
        }
    }

    Stat { Layout.preferredWidth: 60; caption: "Punti"; Tick { height: 34; on: row.options.MostraPunti } }
}
