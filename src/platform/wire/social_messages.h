#pragma once

// What the game backend tells a player about other accounts.

#include "platform/wire/backend_messages.h"

namespace zarn {

/// The currency of a team's budget, which its founder's account holds.
inline constexpr char TeamBudgetCode[] = "TG";

/// Another player's name and avatar, and nothing else of his account.
struct GetPlayerProfile {
    static constexpr char Operation[] = "GetPlayerProfile";
    using Reply = PlayerProfile;
    QString PlayFabId;
};
BOOST_DESCRIBE_STRUCT(GetPlayerProfile, (), (PlayFabId))

/// Of the founder's balances only the budget, and only for the members of his team.
struct GetTeamBudget {
    static constexpr char Operation[] = "GetTeamBudget";
    using Reply = InventoryReply;
    QString Founder;
};
BOOST_DESCRIBE_STRUCT(GetTeamBudget, (), (Founder))

} // namespace zarn
