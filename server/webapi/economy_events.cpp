// The ledger of currency movements as the clients report them. It moves no balance.

#include "core/records/team_records.h"
#include "server/backend/leavers.h"
#include "server/services.h"
#include "server/webapi/teams.h"

namespace zarn::server {
namespace {

// No column is unique, so a report that is sent twice leaves two rows.
constexpr char Tables[] = R"(
    CREATE TABLE economy_events (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        time TEXT NOT NULL,
        failed INTEGER NOT NULL,
        display_name TEXT NOT NULL,
        title TEXT NOT NULL,
        table_id TEXT NOT NULL,
        match_id INTEGER NOT NULL,
        variante TEXT NOT NULL,
        modalita TEXT NOT NULL,
        gems INTEGER NOT NULL,
        chips INTEGER NOT NULL,
        tokens INTEGER NOT NULL,
        gems_before INTEGER NOT NULL,
        chips_before INTEGER NOT NULL,
        tokens_before INTEGER NOT NULL);
    CREATE INDEX economy_events_by_player ON economy_events (player))";

/// A record is the player's own, except the one that a master client posts for a leaver and the one that a
/// founder posts for a member.
QString SubjectOf(const Call& call)
{
    // The title alone picks the case. Here the row goes to the member named in PLAYFABID, and the
    // caller must be the founder of the team that this member is in now. A member without a team
    // is refused too.
    if (call.fields.Text("TITOLO") == HandOutTitle) {
        const QString member = call.KnownPlayer("PLAYFABID");
        const auto team = TeamOf(call.db, member);
        RequireAllowed(team && team->Fondatore_PlayFabId == call.player, "SOLO IL FONDATORE PUÒ DARE GEMME");
        return member;
    }
    if (call.fields.Text("TITOLO") != u"PERDI PER ABBANDONO")
        return call.OwnId();
    const QString leaver = call.KnownPlayer("PLAYFABID");
    TableLeftBy(call, leaver, call.fields.Text("IDTAVOLO"));
    return leaver;
}

void Write(Call& call, bool failed)
{
    const Fields& form = call.fields;
    // The values follow the order of the columns in Tables, so a change there must be made here as
    // well. The fields ending in _ATTUALI fill the columns ending in _before: GEMME 5 with
    // GEMME_ATTUALI 20 is stored as gems 5 and gems_before 20. SubjectOf runs before the insert,
    // so its refusal leaves no row.
    call.db.Run("INSERT INTO economy_events VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", SubjectOf(call),
                call.now, failed, form.Text("DISPLAYNAME"), form.Text("TITOLO"), form.Text("IDTAVOLO"),
                form.Int("IDMATCH"), form.Text("VARIANTE"), form.Text("MODALITA"), form.Int("GEMME"), form.Int("CHIPS"),
                form.Int("GETTONI"), form.Int("GEMME_ATTUALI"), form.Int("CHIPS_ATTUALI"), form.Int("GETTONI_ATTUALI"));
}

void WriteEvent(Call& call)
{
    Write(call, false);
}

void WriteError(Call& call)
{
    // Failed movements share the table and the rules of the others; only the column failed tells
    // them apart.
    Write(call, true);
}

} // namespace

void AddEconomyEvents(Services& services)
{
    services.db.Migrate("economy_events", {Tables});
    services.routes.Post("/ZARN/Api/Match/WriteEvent.php", WriteEvent);
    services.routes.Post("/ZARN/Api/Match/WriteError.php", WriteError);
}

} // namespace zarn::server
