import QtQuick
import Zarn.Duel
import Zarn.Shell

BriscolaNoticeFrame {
    required property BriscolaNotice controller

    notice: controller
    title: "Partita annullata"
    picture: Art { name: "lifebuoy"; size: 150 }
    text: "Ingresso e cauzione ti sono stati restituiti."
    buttonText: "TORNA AL SALOTTO"
}
