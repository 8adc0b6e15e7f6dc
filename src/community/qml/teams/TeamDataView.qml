import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Shell

// The player's team: who it is, how it stands with the operators, and its budget.
ColumnLayout {
    id: view

    required property TeamManager controller
    readonly property var team: controller.team

    spacing: Theme.tight

    LogoTeamManager { Layout.alignment: Qt.AlignHCenter; founder: view.team.Fondatore_PlayFabId; size: 150 }
    Heading { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: view.team.TeamName }
    Badge {
        Layout.alignment: Qt.AlignHCenter
        color: view.team.Bloccato || view.team.Respinto ? Theme.danger : Theme.amber
        text: view.team.Bloccato ? "BLOCCATO"
            : view.team.Respinto ? "RESPINTO" : view.team.Approvato ? "" : "IN VERIFICA"
    }
    Paragraph { Layout.fillWidth: true; Layout.fillHeight: true; color: Theme.muted; text: view.team.Motto }
    Section {
        Layout.fillWidth: true

        Fact { caption: "Budget"; Amount { art: "gem"; value: view.controller.budget } }
    }
    RowLayout {
        spacing: Theme.tight

        GameButton {
            objectName: "OnClickClassifica"
            Layout.fillWidth: true
            iconName: "leaderboard"
            text: "CLASSIFICA"
            onClicked: view.controller.OnClickClassifica()
        }
        GameButton {
            objectName: "OnClickEsciDalTeam"
            visible: view.controller.mayLeave
            kind: GameButton.Danger
            text: "ESCI"
            onClicked: view.controller.OnClickEsciDalTeam()
        }
        GameButton {
            objectName: "OnClickSciogliTeam"
            visible: view.controller.mayDissolve
            kind: GameButton.Danger
            text: "SCIOGLI"
            onClicked: view.controller.OnClickSciogliTeam()
        }
    }
}
