pragma ComponentBehavior: Bound
import QtQuick
import Zarn.Community
import Zarn.Shell

// Friend requests: the received ones can be accepted or refused, the sent ones withdrawn.
ListPane {
    id: list

    required property RichiesteAmiciziaManager requests
    property bool received: false

    emptyIcon: received ? "move_to_inbox" : "send"
    emptyText: received ? "Nessuna richiesta di amicizia ricevuta." : "Nessuna richiesta di amicizia inviata."
    model: requests.lista

    delegate: PlayerLine {
        id: line

        required property var entry

        enabled: !entry.Pending
        reference: entry.Party.avatarUrl
        playerId: entry.Party.PlayfabId
        name: entry.Party.DisplayName
        note: entry.Data

        Badge {
            color: line.entry.Rifiutata ? Theme.wine : Theme.sea
            text: list.received ? "" : line.entry.Rifiutata ? "RIFIUTATA" : "INVIATA"
        }
        GameButton {
            objectName: list.received ? "OnClickRifiuta" : "OnClickElimina"
            kind: GameButton.Secondary
            iconName: "close"
            text: list.received ? "RIFIUTA" : "ELIMINA"
            onClicked: list.requests.OnClickElimina(line.entry.Id)
        }
        GameButton {
            objectName: "OnClickAccetta"
            visible: list.received
            iconName: "check"
            text: "ACCETTA"
            onClicked: list.requests.OnClick(line.entry.Id)
        }
    }
}
