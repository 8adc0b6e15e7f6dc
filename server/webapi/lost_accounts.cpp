// Requests for a lost account, and the deletion of one.

#include "platform/wire/account_messages.h"
#include "server/backend/accounts.h"
#include "server/services.h"

namespace zarn::server {
namespace {

// Recovery runs in two steps: AddRecuperaAccount files a request, and an operator who has seen it
// through ListRequests grants it with Recover, which consumes the row. Deletion is split too:
// SaveDeletedUser archives what the client reports, DeletedUser drops the last login, and
// DeleteAccount removes the player, whose dependent rows go by cascade.
constexpr qsizetype LongestStatistics = 64 * 1024;

// A player has one open request at most, and it disappears when either account is deleted. The
// table deleted_accounts deliberately has no reference to players: with one that cascades,
// deleting the account would erase its archive row as well.
constexpr char Tables[] = R"(
    CREATE TABLE recovery_requests (
        player TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        old_player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        asked TEXT NOT NULL);
    CREATE TABLE deleted_accounts (
        player TEXT PRIMARY KEY,
        time TEXT NOT NULL,
        device_digest BLOB NOT NULL,
        display_name TEXT NOT NULL,
        username TEXT NOT NULL,
        email TEXT NOT NULL,
        gems INTEGER NOT NULL,
        chips INTEGER NOT NULL,
        games TEXT NOT NULL,
        statistics TEXT NOT NULL))";

void GetDisplayName(FunctionCall& call)
{
    // The profile is dereferenced at once, so the id has to pass KnownPlayer first.
    call.result = WriteJson(FindProfile(call.db, call.KnownPlayer("PlayFabId"))->DisplayName);
}

void AddRecuperaAccount(Call& call)
{
    const QString player = call.OwnId("NEW_PLAYFABID");
    const QString old = call.KnownPlayer("OLD_PLAYFABID");
    const QString name = FindProfile(call.db, old)->DisplayName;
    // The name must match apart from case, so "Rex9" passes for "REX9". Asking for one's own
    // account gets the same message as a wrong name.
    Require(old != player && name.toUpper() == call.fields.Text("OLD_DISPLAYNAME").toUpper(),
            "ID O NICKNAME NON CORRETTI");
    // The player is the primary key, so a new request replaces his earlier one, even if that named
    // another account.
    call.db.Run("REPLACE INTO recovery_requests VALUES (?, ?, ?)", player, old, call.now);
}

QString ListRequests(Call& call)
{
    QStringList lines;
    // ORDER BY 1 sorts the whole lines of both kinds together, and each begins with the time it
    // was asked. The table password_resets is not created by the migration below, so it must exist
    // by the time the command runs.
    for (const QString& line : call.db.All<QString>(
             "SELECT asked || ' ' || player || ' wants the account ' || old_player FROM recovery_requests UNION ALL "
             "SELECT asked || ' ' || player || ' wants a new password' FROM password_resets ORDER BY 1"))
        lines.append(line);
    return lines.isEmpty() ? "There are no requests" : lines.join(u'\n');
}

/// The device that asked leads into the old account from now on, and the old account's earlier device loses its way
/// in. Every session of either account ends, so that both phones sign in afresh.
QString Recover(Call& call)
{
    const QString player = PlayerNamedIn(call);
    const QString old = RequireFound(
        call.db.One<QString>("DELETE FROM recovery_requests WHERE player = ? RETURNING old_player", player),
        "This player has not asked for another account");
    // The digest is read before the updates below clear it; afterwards it would be lost.
    const auto device =
        call.db.One<QByteArray>("SELECT device_digest FROM players WHERE id = ? AND device_digest IS NOT NULL", player);
    Require(device.has_value(), "This player's device is not linked to his account, so there is no device to move; he "
                                "can sign in to the old account with its phone number");
    // Both accounts are cleared before the old one receives the digest, so the two rows never hold
    // the same digest at once. The new account is left with no device.
    call.db.Run("UPDATE players SET device_digest = NULL WHERE id IN (?, ?)", player, old);
    call.db.Run("UPDATE players SET device_digest = ? WHERE id = ?", *device, old);
    call.db.Run("DELETE FROM tickets WHERE player IN (?, ?)", player, old);
    return QString("The device of %1 now signs in to %2 (%3)").arg(player, old, FindProfile(call.db, old)->DisplayName);
}

void SaveDeletedUser(Call& call)
{
    const Fields& form = call.fields;
    // Digesting CUSTOMID keeps the raw device id out of the archive. Only the two statistics
    // fields are read with the larger limit.
    call.db.Run("REPLACE INTO deleted_accounts VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", call.OwnId(), call.now,
                Digest(form.Text("CUSTOMID")), form.Text("DISPLAYNAME"), form.Text("USERNAME"), form.Text("EMAIL"),
                form.Int64("GEMME"), form.Int64("CHIPS"), form.Text("STATISTICHE_PARTITE", LongestStatistics),
                form.Text("STATISTICHE", LongestStatistics));
}

/// The deletion that follows may yet fail, so this drops only what the next visit to the menu writes again.
void DeletedUser(Call& call)
{
    call.db.Run("DELETE FROM last_logins WHERE player = ?", call.OwnId());
}

void DeleteAccount(FunctionCall& call)
{
    // Tables that reference players with ON DELETE CASCADE lose this player's rows here, among
    // them his recovery requests, logins and rewards.
    call.db.Run("DELETE FROM players WHERE id = ?", call.player);
}

} // namespace

void AddLostAccounts(Services& services)
{
    services.db.Migrate("lost_accounts", {Tables});
    services.functions.Add(GetDisplayNameFunction, GetDisplayName);
    services.functions.Add(DeleteAccountFunction, DeleteAccount);
    services.routes.Post("/ZARN/Api/Users/AddRecuperaAccount.php", AddRecuperaAccount);
    services.routes.Post("/ZARN/Api/Users/SaveDeletedUser.php", SaveDeletedUser);
    services.routes.Post("/ZARN/Api/Users/DeletedUser.php", DeletedUser);
    services.admin.Add("requests", "Lists the requests for a lost account or for a new password.", ListRequests);
    services.admin.Add("recover PLAYER", "Grants a request for a lost account: the player's device signs in to it.",
                       Recover);
}

} // namespace zarn::server
