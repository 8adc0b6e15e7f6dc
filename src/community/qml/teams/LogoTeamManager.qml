import QtQuick
import Zarn.Shell

// The logo of the team that this player founded.
Avatar {
    required property string founder

    premium: true
    reference: ({ Team: "TEAM_" + founder })
    showTeam: founder !== ""
}
