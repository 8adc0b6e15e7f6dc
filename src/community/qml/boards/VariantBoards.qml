import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Shell

RowLayout {
    id: buttons

    required property VariantBoardButtons controller

    spacing: Theme.tight

    GameButton {
        objectName: "OnClickClassifica"
        Layout.fillWidth: true
        horizontalPadding: Theme.tight
        kind: GameButton.Secondary
        art: "trophy"
        text: "Classifica"
        onClicked: buttons.controller.OnClickClassifica()
    }

    GameButton {
        objectName: "OnClickMedaglie"
        horizontalPadding: Theme.tight
        kind: GameButton.Secondary
        art: "medal_gold"
        onClicked: buttons.controller.OnClickMedaglie()
    }
}
