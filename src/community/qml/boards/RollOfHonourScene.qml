import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Shell

BoardScene {
    id: scene

    required property AlboManager controller

    screen: controller
    board: controller.board
    title: "Albo d'oro"
    art: "trophy"
    options: ({ medals: true, portraits: false })
    emptyText: "Nessuna medaglia nel " + controller.anno + "."

    actions: GameButton {
        objectName: "OnClickCamnbia"
        width: 240
        kind: GameButton.Secondary
        iconName: "swap_horiz"
        text: scene.controller.tipoClassifica
        onClicked: scene.controller.OnClickCamnbia()
    }

    choices: [
        Stepper {
            objectName: "OnClick"
            Layout.fillWidth: false
            Layout.preferredWidth: 400
            text: scene.controller.anno
            mayGoLeft: scene.controller.mayGoLeft
            mayGoRight: scene.controller.mayGoRight
            onStepped: step => step < 0 ? scene.controller.OnClickLeft() : scene.controller.OnClickRight()
        },
        MemberTabs {
            objectName: "OnClickVariante"
            members: ["GiroMorto", "Monte", "Classica", "ChiamaDue"]
            current: scene.controller.variante
            onPicked: member => scene.controller.OnClickVariante(member)
        }
    ]
}
