import QtQuick
import QtQuick.Layouts
import Zarn.Shell

// One player of the result: who he is, and his points leg by leg.
Section {
    id: card

    required property var player
    property bool won: false
    property bool lost: false
    readonly property var punti: player.Punti

    Layout.fillWidth: true
    Layout.preferredWidth: 300
    border.color: won ? Theme.gold : Theme.line
    border.width: won ? 3 : 1

    Avatar {
        Layout.alignment: Qt.AlignHCenter
        reference: card.player.Avatar
        playerId: card.player.PlayFabId
        size: 112
    }

    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        strong: true
        text: card.player.DisplayName
    }

    Label {
        objectName: "punti"
        Layout.alignment: Qt.AlignHCenter
        color: card.won ? Theme.gain : card.lost ? Theme.loss : Theme.ivory
        size: Theme.heroSize
        strong: true
        text: card.punti.Totali ?? card.punti.Andata
    }

    Fact {
        visible: card.punti.Ritorno !== null
        caption: "Andata"

        Label { objectName: "puntiAndata"; strong: true; text: card.punti.Andata ?? "" }
    }

    Fact {
        visible: card.punti.Ritorno !== null
        caption: "Ritorno"

        Label { objectName: "puntiRitorno"; strong: true; text: card.punti.Ritorno ?? "" }
    }
}
