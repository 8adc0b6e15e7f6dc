import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Shell

PopupFrame {
    id: popup

    required property MenuPlayerTeam controller
    readonly property var member: controller.member

    screen: controller
    title: member.Player_DisplayName
    iconName: "person"
    panelWidth: 800

    RowLayout {
        spacing: Theme.margin

        Avatar { reference: popup.member.AvatarUrl; playerId: popup.member.Player_PlayFabId; size: 180 }

        ColumnLayout {
            spacing: Theme.gap

            Section {
                Layout.fillWidth: true
                visible: popup.controller.mayHandOut
                caption: "Ricarica gemme"

                Fact { caption: "Budget del Team"; Amount { art: "gem"; value: popup.controller.budget } }
                RowLayout {
                    spacing: Theme.gap

                    Field {
                        id: gems

                        objectName: "GemmeDaCaricare"
                        Layout.fillWidth: true
                        inputMethodHints: Qt.ImhDigitsOnly
                        placeholderText: "Gemme"
                    }
                    GameButton {
                        objectName: "OnClickRicarica"
                        text: "RICARICA"
                        onClicked: popup.controller.OnClickRicarica(gems.text)
                    }
                }
            }
            GameButton {
                objectName: "OnClikElimina"
                Layout.fillWidth: true
                visible: popup.controller.mayRemove
                kind: GameButton.Danger
                iconName: "person_remove"
                text: "ELIMINA DAL TEAM"
                onClicked: popup.controller.OnClikElimina()
            }
        }
    }
}
