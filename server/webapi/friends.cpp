// A friendship is two rows, one for each player, and each row says whether its player shows himself to the friend.

#include "core/records/social_records.h"
#include "server/services.h"

namespace zarn::server {
namespace {

constexpr char Tables[] = R"(
    CREATE TABLE friendships (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        friend TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        visible INTEGER NOT NULL DEFAULT 1,
        PRIMARY KEY (player, friend)) WITHOUT ROWID;
    CREATE INDEX friendships_by_friend ON friendships (friend))";

std::vector<AmicoDataModel> FriendsOf(Database& db, const QString& player)
{
    return db.All<AmicoDataModel>(R"(
        SELECT id, display_name, avatar, mine.visible, theirs.visible
        FROM friendships AS mine
        JOIN players ON id = mine.friend
        LEFT JOIN friendships AS theirs ON theirs.player = mine.friend AND theirs.friend = mine.player
        WHERE mine.player = ? ORDER BY display_name, id)",
                                  player);
}

void AddAmico(Call& call)
{
    const QString player = call.KnownPlayer("PLAYFABID");
    const QString other = call.KnownPlayer("FRIEND_PLAYFABID");
    RequireAllowed(call.player == player || call.player == other, "Only the two friends may write their friendship");
    Require(player != other, "A player cannot be his own friend");
    call.db.Run("INSERT OR IGNORE INTO friendships (player, friend) VALUES (?, ?)", player, other);
}

std::vector<AmicoDataModel> GetListaAmici(Call& call)
{
    return FriendsOf(call.db, call.OwnId());
}

/// The game backend and the web API share one list here.
FriendsReply OnGetFriends(Call& call, const GetFriends&)
{
    FriendsReply reply;
    for (const AmicoDataModel& amico : FriendsOf(call.db, call.player))
        reply.Friends.push_back({amico.PlayFabId, amico.DisplayName, amico.AvatarUrl});
    return reply;
}

} // namespace

void AddFriends(Services& services)
{
    services.db.Migrate("friends", {Tables});
    services.routes.Post("/ZARN/Api/Amici/AddAmico.php", AddAmico);
    services.routes.Get("/ZARN/Api/Amici/GetListaAmici.php", GetListaAmici);
    services.routes.Operation(OnGetFriends);
}

} // namespace zarn::server
