import QtQuick
import QtQuick.Layouts
import Zarn.Shell

// The three ways to open a table.
RowLayout {
    id: buttons

    property string liberoText: "TAVOLO LIBERO"

    signal privato
    signal amici
    signal libero

    spacing: Theme.gap

    GameButton {
        objectName: "OnClickCreaTavoloPrivato"
        Layout.fillWidth: true
        kind: GameButton.Secondary
        iconName: "lock"
        text: "PRIVATO"
        onClicked: buttons.privato()
    }

    GameButton {
        objectName: "OnClickCreaTavoloAmici"
        Layout.fillWidth: true
        kind: GameButton.Secondary
        iconName: "group"
        text: "SOLO AMICI"
        onClicked: buttons.amici()
    }

    GameButton {
        objectName: "OnClickCreaTavoloLibero"
        Layout.fillWidth: true
        text: buttons.liberoText
        onClicked: buttons.libero()
    }
}
