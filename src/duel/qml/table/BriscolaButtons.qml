import QtQuick
import Zarn.Duel
import Zarn.Match
import Zarn.Shell

// The buttons along the right edge of the table.
Column {
    id: buttons

    required property BriscolaMatchManager controller

    spacing: Theme.tight

    IconButton { objectName: "onclickVolume"; iconName: "settings"; onClicked: buttons.controller.OnClickVolume() }

    IconButton {
        objectName: "OnCLickChatButtomn"
        iconName: "chat"
        onClicked: buttons.controller.chat.OnCLickChatButtomn()
    }

    LifebuoyButton {
        objectName: asked ? "OnSendAnnullaSalvagente" : "OnCLickSalvagente"
        visible: buttons.controller.mayRequestSalvagente || asked
        asked: buttons.controller.mayWithdrawSalvagente
        onClicked: asked ? buttons.controller.OnSendAnnullaSalvagente() : buttons.controller.OnCLickSalvagente()
    }

    IconButton {
        objectName: "OnClickRinuncia"
        visible: buttons.controller.mayForfeit
        iconName: "flag"
        tint: Theme.wine
        onClicked: buttons.controller.OnClickRinuncia()
    }

    IconButton {
        objectName: "OnClickSegnala"
        visible: buttons.controller.avversario.HasWritten
        iconName: "report"
        onClicked: buttons.controller.OnClickSegnala()
    }

    IconButton {
        objectName: "OnClickSpia"
        visible: buttons.controller.spia
        iconName: "visibility"
        tint: Theme.plum
        onClicked: buttons.controller.OnClickSpia()
    }

    Icon {
        objectName: "catenaccio"
        width: Theme.touch
        visible: buttons.controller.catenaccio
        name: "lock"
        color: Theme.gold
    }
}
