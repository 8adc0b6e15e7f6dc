#pragma once

#include "platform/base/record.h"

namespace zarn {

/// The founder included.
inline constexpr int MaxTeamPlayers = 5;
inline constexpr int LongestTeamName = 30;
inline constexpr int LongestMotto = 80;

/// The title of the ledger record that a founder posts for the member to whom he has handed gems.
inline constexpr char HandOutTitle[] = "RICARICA GEMME";

/// The web API's answer to an invitation.
enum class InvitationOutcome { AlreadySent = -1, HasTeam = 0, Sent = 1 };

/// A member of a team.
struct PlayerTeamDataModel {
    QString AvatarUrl;
    QString Player_PlayFabId;
    QString Player_DisplayName;
    QString DataIscrizione;
};
BOOST_DESCRIBE_STRUCT(PlayerTeamDataModel, (), (AvatarUrl, Player_PlayFabId, Player_DisplayName, DataIscrizione))

/// An invitation to a team.
struct TeamPlayerDataModel {
    int IdTeam = 0;
    QString TeamName;
    QString Motto;
    QString Fondatore_PlayFabId;
    QString Fondatore_DisplayName;
    QString Fondatore_AvatarUrl;
};
BOOST_DESCRIBE_STRUCT(TeamPlayerDataModel, (),
                      (IdTeam, TeamName, Motto, Fondatore_PlayFabId, Fondatore_DisplayName, Fondatore_AvatarUrl))

} // namespace zarn
