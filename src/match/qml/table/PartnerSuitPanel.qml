import QtQuick
import QtQuick.Layouts
import Zarn.Match
import Zarn.Shell

TimedPanel {
    id: panel

    required property SelezionaPaloChiamaDueManager chooser

    width: 520
    visible: chooser.open
    countdown: chooser.timer
    title: "Scegli il seme"

    CardChoice {
        handler: "OnClickSeme"
        cards: Array.from({ length: 4 }, (_, suit) => panel.chooser.firstCard + suit)
        marked: panel.chooser.indiceSelezionato
        dimmed: panel.chooser.barredSuits
        onChosen: index => panel.chooser.OnClickSeme(index)
    }

    GameButton {
        objectName: "OnClickConferma"
        Layout.fillWidth: true
        enabled: panel.chooser.indiceSelezionato >= 0
        text: "CONFERMA"
        onClicked: panel.chooser.OnClickConferma()
    }
}
