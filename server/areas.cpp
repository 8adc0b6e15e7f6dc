#include "server/areas.h"

// An area is a function `void AddName(Services&)` in a file of its own, and one line here declares and calls it.
#define ZARN_AREA(Add)                                                                                                 \
    void Add(Services&);                                                                                               \
    Add(services)

namespace zarn::server {

// An area may build on those above it.
void AddAreas(Services& services)
{
    // The game backend.
    ZARN_AREA(AddAccounts);
    ZARN_AREA(AddWallet);
    ZARN_AREA(AddPlayerData);
    ZARN_AREA(AddSignIn);
    ZARN_AREA(AddCredentials);
    ZARN_AREA(AddModeration);
    ZARN_AREA(AddNews);
    ZARN_AREA(AddFunctionCalls);
    ZARN_AREA(AddGames);
    ZARN_AREA(AddSettlements);
    ZARN_AREA(AddLeavers);
    ZARN_AREA(AddEntryFees);
    ZARN_AREA(AddPrizes);
    ZARN_AREA(AddDailyPrizes);
    ZARN_AREA(AddShop);

    // The web API.
    ZARN_AREA(AddSiteFiles);
    ZARN_AREA(AddLogins);
    ZARN_AREA(AddRewards);
    ZARN_AREA(AddCodes);
    ZARN_AREA(AddVerification);
    ZARN_AREA(AddCustomAvatars);
    ZARN_AREA(AddLostAccounts);
    ZARN_AREA(AddWheel);
    ZARN_AREA(AddObjectives);
    ZARN_AREA(AddGameCounts);
    ZARN_AREA(AddEconomyEvents);
    ZARN_AREA(AddFriends);
    ZARN_AREA(AddTeams);
    ZARN_AREA(AddUsers);
    ZARN_AREA(AddReports);
    ZARN_AREA(AddTeamManagement);
    ZARN_AREA(AddSolitaire);
    ZARN_AREA(AddRecordLimits);

    // Leaderboards and tournaments.
    ZARN_AREA(AddLeaderboards);
    ZARN_AREA(AddScoring);
    ZARN_AREA(AddTournament);
    ZARN_AREA(AddTeamTournament);
    ZARN_AREA(AddAwards);
}

} // namespace zarn::server
