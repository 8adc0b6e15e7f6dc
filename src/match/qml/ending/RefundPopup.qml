import QtQuick
import QtQuick.Layouts
import Zarn.Match
import Zarn.Shell

OutcomeFrame {
    id: popup

    required property RimborsoManager controller

    countdown: controller.timer
    headline: "Partita annullata"
    art: "lifebuoy"
    tint: Qt.darker(Theme.sea, 1.3)
    onContinued: controller.OnClickContinua()

    Paragraph { Layout.fillWidth: true; text: "Quello che avevi versato per questa partita torna a te." }
    AccountLines { conto: popup.controller.conto; chipsCaption: "Chips restituite"; gemsCaption: "Ingresso restituito" }
}
