import QtQuick
import QtQuick.Layouts
import Zarn.Duel
import Zarn.Match
import Zarn.Shell

OutcomeFrame {
    id: popup

    required property AbbandonoBriscolaManager controller
    readonly property var leaver: controller.leaver

    countdown: controller.countdown
    headline: "Hai vinto per abbandono"
    art: "trophy"
    onContinued: controller.Back()

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Avatar { size: 84; reference: popup.leaver.Avatar; playerId: popup.leaver.PlayFabId }

        Column {
            Label { size: Theme.largeSize; strong: true; text: popup.leaver.DisplayName }
            Label { color: Theme.muted; text: "ha lasciato il tavolo" }
        }
    }

    Paragraph { Layout.fillWidth: true; text: "L'ingresso e la cauzione tornano a te, e la posta è tua." }
    BriscolaAmounts { notice: popup.controller }
}
