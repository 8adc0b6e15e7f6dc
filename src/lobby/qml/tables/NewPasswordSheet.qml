import QtQuick
import QtQuick.Layouts
import Zarn.Shell

// Shows the password that was drawn for a private table, before it is created.
Sheet {
    id: sheet

    property string password

    signal confirmed

    title: "Tavolo privato"
    iconName: "lock"
    panelWidth: 560

    Paragraph { Layout.fillWidth: true; text: "Comunica questa password a chi vuoi al tavolo." }

    Label {
        objectName: "Password"
        Layout.alignment: Qt.AlignHCenter
        color: Theme.goldLight
        font.letterSpacing: 12
        size: Theme.heroSize
        strong: true
        text: sheet.password
    }

    GameButton {
        objectName: "OnClickConfermaPassword"
        Layout.fillWidth: true
        text: "CREA TAVOLO"
        onClicked: sheet.confirmed()
    }
}
