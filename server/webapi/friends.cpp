// A friendship is two rows, one for each player, and each row says whether its player shows himself to the friend.

#include "server/webapi/friends.h"

#include "core/records/social_records.h"
#include "server/backend/accounts.h"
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

constexpr char Requests[] = R"(
    CREATE TABLE friend_requests (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        time TEXT NOT NULL,
        sender TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        recipient TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        UNIQUE (sender, recipient));
    CREATE INDEX friend_requests_by_recipient ON friend_requests (recipient))";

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

/// Nobody becomes a friend unasked, except to a holder of the power Amici.
bool MayBefriend(Call& call, const QString& other)
{
    return call.db.Exists("SELECT 1 FROM friend_requests WHERE sender = ? AND recipient = ?", other, call.player) ||
           HasFriend(call.db, call.player, other) || HasFriend(call.db, other, call.player) ||
           call.services.PowersOf(call.player).Amici;
}

void AddAmico(Call& call)
{
    const QString player = call.KnownPlayer("PLAYFABID");
    const QString other = call.KnownPlayer("FRIEND_PLAYFABID");
    RequireAllowed(call.player == player || call.player == other, "OPERAZIONE NON CONSENTITA");
    Require(player != other, "NON PUOI AGGIUNGERE TE STESSO");
    RequireAllowed(MayBefriend(call, call.player == player ? other : player), "NESSUNA RICHIESTA DI AMICIZIA");
    const bool added =
        call.db.Run("INSERT OR IGNORE INTO friendships (player, friend) VALUES (?, ?)", player, other) == 1;
    // The one who asked, or whom a moderator befriended, may be online: his lists must show the friend at once.
    if (added && player != call.player)
        call.services.rooms.TellFriendsChanged(player);
    // Once both rows stand there is nothing left to ask, either way: two players who asked each other at once would
    // otherwise keep the request that was not the one accepted.
    if (HasFriend(call.db, other, player))
        call.db.Run("DELETE FROM friend_requests WHERE sender IN (?1, ?2) AND recipient IN (?1, ?2)", player, other);
}

std::vector<AmicoDataModel> GetListaAmici(Call& call)
{
    return FriendsOf(call.db, call.OwnId());
}

void UpdateVisibile(Call& call)
{
    call.db.Run("UPDATE friendships SET visible = ? WHERE player = ? AND friend = ?", call.fields.Flag("VISIBILE"),
                call.OwnId(), call.fields.PlayerId("FRIEND_PLAYFABID"));
}

void UpdateVisibileAll(Call& call)
{
    call.db.Run("UPDATE friendships SET visible = ? WHERE player = ?", call.fields.Flag("VISIBILE"), call.OwnId());
}

/// Ends the friendship for both, along with any request by which it could be written again.
void Part(Database& db, const QString& player, const QString& other)
{
    db.Run("DELETE FROM friendships WHERE player IN (?1, ?2) AND friend IN (?1, ?2)", player, other);
    db.Run("DELETE FROM friend_requests WHERE sender IN (?1, ?2) AND recipient IN (?1, ?2)", player, other);
}

void DeleteAmico(Call& call)
{
    Part(call.db, call.OwnId(), call.fields.PlayerId("FRIEND_PLAYFABID"));
}

void RimuoviAmico(FunctionCall& call)
{
    Part(call.db, call.player, call.fields.PlayerId("FriendPlayFabId"));
}

/// Any answer but the empty one means that there was nothing new to ask.
QString InviaRichiestaAmicizia(Call& call)
{
    const QString sender = call.OwnId("MITTENTE_PLAYFABID");
    const QString recipient = call.KnownPlayer("DESTINATARIO_PLAYFABID");
    Require(sender != recipient, "NON PUOI AGGIUNGERE TE STESSO");
    if (HasFriend(call.db, sender, recipient))
        return "Already friends";
    const int added = call.db.Run("INSERT OR IGNORE INTO friend_requests (time, sender, recipient) VALUES (?, ?, ?)",
                                  call.now, sender, recipient);
    return added == 1 ? "" : "Already sent";
}

/// From the account and not from the request, so that nobody asks under another's name.
QString PartyOf(Database& db, const QString& player)
{
    const PlayerProfile profile = FindProfile(db, player).value();
    const AvatarImageUrl avatar = FromJson<AvatarImageUrl>(profile.AvatarUrl).value_or(AvatarImageUrl{});
    return ToJson(PlayerAmicoDataModel{player, profile.DisplayName, avatar});
}

/// The requests in which the ticket's player is that party, newest first.
std::vector<RichiestaDataModel> RequestsOf(Call& call, QString RichiestaDataModel::*party)
{
    auto requests = call.db.All<RichiestaDataModel>(R"(
        SELECT id, time, '', '', sender, recipient, 0 FROM friend_requests
        WHERE sender = ?1 OR recipient = ?1 ORDER BY id DESC)",
                                                    call.OwnId());
    std::erase_if(requests, [&](const RichiestaDataModel& request) { return request.*party != call.player; });
    for (RichiestaDataModel& request : requests) {
        request.Mittente = PartyOf(call.db, request.Mittente_PlayfabId);
        request.Destinatario = PartyOf(call.db, request.Destinatario_PlayfabId);
    }
    return requests;
}

std::vector<RichiestaDataModel> GetRichiesteInviate(Call& call)
{
    return RequestsOf(call, &RichiestaDataModel::Mittente_PlayfabId);
}

std::vector<RichiestaDataModel> GetRichiesteRicevute(Call& call)
{
    return RequestsOf(call, &RichiestaDataModel::Destinatario_PlayfabId);
}

int CountRichieste(Call& call)
{
    return call.db.One<int>("SELECT count(*) FROM friend_requests WHERE recipient = ?", call.OwnId()).value();
}

/// A request that the other party has deleted meanwhile counts as deleted.
void EliminaRichiesta(Call& call)
{
    const int id = call.fields.Int("ID");
    RequireAllowed(
        !call.db.Exists("SELECT 1 FROM friend_requests WHERE id = ? AND ? NOT IN (sender, recipient)", id, call.player),
        "OPERAZIONE NON CONSENTITA");
    call.db.Run("DELETE FROM friend_requests WHERE id = ?", id);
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

bool HasFriend(Database& db, const QString& player, const QString& other)
{
    return db.Exists("SELECT 1 FROM friendships WHERE player = ? AND friend = ?", player, other);
}

bool ShowsHimselfTo(Database& db, const QString& player, const QString& watcher)
{
    return db.Exists("SELECT 1 FROM friendships WHERE player = ? AND friend = ? AND visible", player, watcher);
}

void AddFriends(Services& services)
{
    services.db.Migrate("friends", {Tables, Requests});
    services.routes.Post("/ZARN/Api/Amici/AddAmico.php", AddAmico);
    services.routes.Get("/ZARN/Api/Amici/GetListaAmici.php", GetListaAmici);
    services.routes.Post("/ZARN/Api/Amici/UpdateVisibile.php", UpdateVisibile);
    services.routes.Post("/ZARN/Api/Amici/UpdateVisibileAll.php", UpdateVisibileAll);
    services.routes.Delete("/ZARN/Api/Amici/DeleteAmico.php", DeleteAmico);
    services.routes.Post("/ZARN/Api/Amici/InviaRichiestaAmicizia.php", InviaRichiestaAmicizia);
    services.routes.Post("/ZARN/Api/Amici/GetRichiesteInviate.php", GetRichiesteInviate);
    services.routes.Post("/ZARN/Api/Amici/GetRichiesteRicevute.php", GetRichiesteRicevute);
    services.routes.Post("/ZARN/Api/Amici/CountRichieste.php", CountRichieste);
    services.routes.Post("/ZARN/Api/Amici/EliminaRichiesta.php", EliminaRichiesta);
    services.routes.Operation(OnGetFriends);
    services.functions.Add("RimuoviAmico", RimuoviAmico);
}

} // namespace zarn::server
