pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Duel
import Zarn.Lobby
import Zarn.Shell

CreateTableFrame {
    id: popup

    required property BriscolaCreaTavoloManager controller

    creation: controller
    title: "Nuovo tavolo · Briscola · " + Names.of(mode.Modalita)
    summaryFillsHeight: true
    summary: [
        Art { Layout.alignment: Qt.AlignHCenter; name: Names.art(popup.mode.Modalita); size: 120 },
        EntryFacts { posta: popup.mode.Posta }
    ]

    TabStrip {
        objectName: "toggleVeloce"
        captions: ["Partita veloce", "Andata e ritorno"]
        itemIndex: popup.controller.veloce ? 0 : 1
        onChosen: index => popup.controller.veloce = index === 0
    }

    TabStrip {
        objectName: "CarteCoperte"
        captions: ["Carte coperte", "Carte scoperte"]
        itemIndex: popup.controller.carteCoperte ? 0 : 1
        onChosen: index => popup.controller.carteCoperte = index === 0
    }

    Toggle {
        objectName: "togglePunti"
        visible: popup.mode.PuntiVisibili
        checked: popup.controller.mostraPunti
        text: "Punti visibili"
        onToggled: popup.controller.mostraPunti = checked
    }

    Toggle {
        objectName: "TavoloNascosto"
        text: "Nascondi il tavolo quando è pieno"
        onToggled: popup.controller.tavoloNascosto = checked
    }
}
