import QtQuick
import Zarn.Duel
import Zarn.Shell

BriscolaNoticeFrame {
    id: popup

    required property AbbandonoBriscolaManager controller
    readonly property var leaver: controller.leaver

    notice: controller
    title: "Hai vinto per abbandono"
    iconName: "emoji_events"
    picture: Avatar { reference: popup.leaver.Avatar; playerId: popup.leaver.PlayFabId; size: 140 }
    text: leaver.DisplayName + " ha lasciato il tavolo."
    buttonText: "TORNA AI TAVOLI"
}
