#pragma once

// The game backend's leaderboards. A board starts a new version whenever its period ends; a request that names no
// version reads the current one.

#include "platform/wire/backend_messages.h"

namespace zarn {

struct LeaderboardEntry {
    QString PlayFabId;
    QString DisplayName;
    QString AvatarUrl;
    int StatValue = 0;
    /// 0 for the first.
    int Position = 0;
};
BOOST_DESCRIBE_STRUCT(LeaderboardEntry, (), (PlayFabId, DisplayName, AvatarUrl, StatValue, Position))

struct LeaderboardReply {
    std::vector<LeaderboardEntry> Leaderboard;
};
BOOST_DESCRIBE_STRUCT(LeaderboardReply, (), (Leaderboard))

/// The best players.
struct GetLeaderboard {
    static constexpr char Operation[] = "GetLeaderboard";
    using Reply = LeaderboardReply;
    QString StatisticName;
    int MaxResultsCount = 10;
    std::optional<int> Version;
};
BOOST_DESCRIBE_STRUCT(GetLeaderboard, (), (StatisticName, MaxResultsCount, Version))

/// The player and his neighbours; nobody when he is not on the board.
struct GetLeaderboardAroundPlayer {
    static constexpr char Operation[] = "GetLeaderboardAroundPlayer";
    using Reply = LeaderboardReply;
    QString StatisticName;
    int MaxResultsCount = 5;
    std::optional<int> Version;
};
BOOST_DESCRIBE_STRUCT(GetLeaderboardAroundPlayer, (), (StatisticName, MaxResultsCount, Version))

/// The members of the player's team, by this week's points of the team tournament in all variants.
struct GetTeamMembersLeaderboard {
    static constexpr char Operation[] = "GetTeamMembersLeaderboard";
    using Reply = LeaderboardReply;
};
BOOST_DESCRIBE_STRUCT(GetTeamMembersLeaderboard, (), ())

struct VersionsReply {
    /// The current one is the last.
    std::vector<int> Versions;
};
BOOST_DESCRIBE_STRUCT(VersionsReply, (), (Versions))

struct GetStatisticVersions {
    static constexpr char Operation[] = "GetStatisticVersions";
    using Reply = VersionsReply;
    QString StatisticName;
};
BOOST_DESCRIBE_STRUCT(GetStatisticVersions, (), (StatisticName))

} // namespace zarn
