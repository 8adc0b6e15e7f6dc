import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Shell

BoardScene {
    id: scene

    required property ClassificaManager controller
    readonly property bool points: controller.page === ClassificaManager.Points

    screen: controller
    board: controller.board
    title: controller.nomeClassifica
    art: "trophy"
    podiumOnly: controller.page === ClassificaManager.LastWeek
    options: ({ portraits: false, grouped: !scene.podiumOnly, unit: scene.points ? "punti" : "vittorie" })

    choices: [
        Chip {
            objectName: "ShowClassifica"
            Layout.fillWidth: true
            selected: scene.points
            text: "Punti " + Names.of(scene.controller.variante)
                  + (scene.controller.modalita === "Null" ? "" : " · " + Names.of(scene.controller.modalita))
            onClicked: scene.controller.ShowClassifica()
        },
        Chip {
            objectName: "OnClickSettimana"
            Layout.fillWidth: true
            selected: scene.controller.page === ClassificaManager.Week
            text: "Settimana"
            onClicked: scene.controller.OnClickSettimana()
        },
        Chip {
            objectName: "OnClickGlobale"
            Layout.fillWidth: true
            selected: scene.controller.page === ClassificaManager.Global
            text: "Globale"
            onClicked: scene.controller.OnClickGlobale()
        },
        Chip {
            objectName: "OnClickSettimanaPrecedente"
            Layout.fillWidth: true
            selected: scene.podiumOnly
            text: "Settimana precedente"
            onClicked: scene.controller.OnClickSettimanaPrecedente()
        }
    ]
}
