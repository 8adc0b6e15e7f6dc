import QtQuick
import Zarn.Community
import Zarn.Shell

BoardScene {
    id: scene

    required property ClassificaMedaglie controller

    screen: controller
    board: controller.board
    title: "Medagliere " + Names.of(controller.variante)
    art: Names.art(controller.variante)
    options: ({ medals: true })
    emptyText: "Nessuna medaglia assegnata.\nVanno ai migliori di ogni settimana."

    choices: MemberTabs {
        objectName: "OnClickTab"
        members: ["Starter", "Hard", "Battle", "Torneo", "TorneoTeam"]
        current: scene.controller.modalita
        onPicked: member => scene.controller.OnClickTab(member)
    }
}
