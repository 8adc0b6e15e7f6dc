import QtQuick
import QtQuick.Layouts
import Zarn.Match
import Zarn.Shell

OutcomeFrame {
    id: popup

    required property Abbandono controller

    countdown: controller.timer
    headline: "HAI VINTO"
    art: "trophy"
    onContinued: controller.OnClickContinua()

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Avatar { size: 84; reference: popup.controller.avatar; playerId: popup.controller.playerId }

        Column {
            Label { size: Theme.largeSize; strong: true; text: popup.controller.nomeGiocatore }
            Label { color: Theme.muted; text: "ha abbandonato la partita" }
        }
    }

    AccountLines { conto: popup.controller.conto; chipsCaption: "Chips vinte"; gemsCaption: "Ingresso restituito" }
}
