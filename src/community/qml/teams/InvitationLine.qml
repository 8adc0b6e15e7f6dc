import QtQuick
import QtQuick.Layouts
import Zarn.Shell

// A team that has invited the player.
ListRow {
    id: line

    // A TeamPlayerDataModel.
    required property var entry

    signal accepted

    implicitHeight: 124

    LogoTeamManager { founder: line.entry.Fondatore_PlayFabId; size: 96 }

    ColumnLayout {
        spacing: 2

        Heading { Layout.fillWidth: true; size: Theme.largeSize; text: line.entry.TeamName }
        Label { Layout.fillWidth: true; color: Theme.muted; text: line.entry.Motto }
        RowLayout {
            Avatar { reference: line.entry.Fondatore_AvatarUrl; playerId: line.entry.Fondatore_PlayFabId; size: 36 }
            Label { Layout.fillWidth: true; size: Theme.captionSize; text: line.entry.Fondatore_DisplayName }
        }
    }

    GameButton { objectName: "OnClickAccetta"; text: "ACCETTA"; onClicked: line.accepted() }
}
