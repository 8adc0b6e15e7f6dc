import QtQuick
import Zarn.Duel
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

    IconButton {
        objectName: "OnCLickSalvagente"
        visible: buttons.controller.mayRequestSalvagente
        onClicked: buttons.controller.OnCLickSalvagente()

        Art { anchors.centerIn: parent; name: "lifebuoy" }
    }

    IconButton {
        objectName: "OnSendAnnullaSalvagente"
        visible: buttons.controller.mayWithdrawSalvagente
        tint: Theme.wine
        onClicked: buttons.controller.OnSendAnnullaSalvagente()

        Art { anchors.centerIn: parent; name: "lifebuoy"; opacity: 0.5 }
        Icon { anchors.centerIn: parent; name: "close"; size: 40 }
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
