import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Shell

BoardScene {
    id: scene

    required property ClassificaVariante controller

    screen: controller
    board: controller.board
    title: "Classifica " + Names.of(controller.variante)
    art: Names.art(controller.variante)
    options: ({ valueArt: "chip" })

    actions: GameButton {
        objectName: "OnClickPunti"
        kind: GameButton.Secondary
        iconName: "stars"
        text: "Punti e vittorie"
        onClicked: scene.controller.OnClickPunti()
    }

    choices: [
        GameButton {
            objectName: "OnClickClassifica"
            Layout.preferredWidth: 400
            kind: GameButton.Secondary
            iconName: "swap_horiz"
            text: scene.controller.monthly ? "CLASSIFICA\nMENSILE" : "CLASSIFICA\nSETTIMANALE"
            onClicked: scene.controller.OnClickClassifica()
        },
        MemberTabs {
            objectName: "OnClickTab"
            members: ["Starter", "Hard", "Battle"]
            current: scene.controller.modalita
            onPicked: member => scene.controller.OnClickTab(member)
        }
    ]
}
