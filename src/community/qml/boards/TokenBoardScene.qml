import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Shell

BoardScene {
    id: scene

    required property ClassificaModalita controller

    screen: controller
    board: controller.board
    title: "Gettoni " + Names.of(controller.variante)
    art: Names.art(controller.variante)
    options: ({ valueArt: "token" })

    choices: [
        Art { Layout.preferredWidth: 400; name: Names.art(scene.controller.modalita); size: Theme.touch },
        Stepper {
            objectName: "OnClick"
            text: Names.of(scene.controller.modalita)
            mayGoLeft: scene.controller.mayGoLeft
            mayGoRight: scene.controller.mayGoRight
            onStepped: step => step < 0 ? scene.controller.OnClickLeft() : scene.controller.OnClickRight()
        }
    ]
}
