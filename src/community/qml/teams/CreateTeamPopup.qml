import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Platform
import Zarn.Shell

PopupFrame {
    id: popup

    required property CreaTeamManager controller

    screen: controller
    title: "Crea Team"
    iconName: "groups"
    panelWidth: 860

    RowLayout {
        spacing: Theme.margin

        Pressable {
            objectName: "OnClickLoadImage"
            implicitWidth: 210
            implicitHeight: 210
            onClicked: popup.controller.OnClickLoadImage()

            background: Well { radius: width / 2; border.color: Theme.gold; border.width: 3 }

            EmptyState {
                anchors.centerIn: parent
                width: 160
                visible: logo.empty
                iconName: "add_a_photo"
                text: "Logo"
            }
            Picture {
                id: logo

                anchors.fill: parent
                anchors.margins: 3
                image: popup.controller.logo
                radius: width / 2
            }
        }

        ColumnLayout {
            spacing: Theme.gap

            Field {
                id: teamName

                objectName: "TeamName"
                Layout.fillWidth: true
                iconName: "flag"
                maximumLength: popup.controller.longestName
                placeholderText: "Nome del Team"
            }
            Field {
                id: motto

                objectName: "MottoTeam"
                Layout.fillWidth: true
                iconName: "format_quote"
                maximumLength: popup.controller.longestMotto
                placeholderText: "Motto"
            }
            Paragraph {
                Layout.fillWidth: true
                color: Theme.muted
                text: "Nome, motto e logo saranno verificati dallo staff."
            }
        }
    }

    GameButton {
        objectName: "OnClickInvia"
        Layout.fillWidth: true
        text: "INVIA"
        onClicked: popup.controller.OnClickInvia(teamName.text, motto.text)
    }
}
