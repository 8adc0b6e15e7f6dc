import QtQuick
import QtQuick.Layouts
import Zarn.Duel
import Zarn.Match
import Zarn.Shell

OutcomeFrame {
    id: popup

    required property BriscolaRimborsoManager controller

    countdown: controller.countdown
    headline: "Partita annullata"
    art: "lifebuoy"
    tint: Qt.darker(Theme.sea, 1.3)
    onContinued: controller.Back()

    Paragraph {
        Layout.fillWidth: true
        text: "Ingresso e cauzione ti sono stati restituiti."
              + (popup.controller.toSalotto ? " Si torna al salotto." : "")
    }
    BriscolaAmounts { notice: popup.controller }
}
