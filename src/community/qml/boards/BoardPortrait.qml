import QtQuick
import Zarn.Shell

// Who a line of a board is about: his avatar, or the logo of his team.
Avatar {
    // A BoardRow, or null for nobody.
    required property var entry
    property bool team: false

    showTeam: team && entry !== null && entry.Team.IdTeam !== 0
    reference: !entry ? "" : team ? ({ Team: "TEAM_" + entry.Team.Fondatore_PlayFabId }) : entry.AvatarUrl
    playerId: entry ? entry.PlayFabId : ""
}
