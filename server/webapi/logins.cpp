// What each player last played on, and which accounts share a device. A device id signs its holder in, so only its
// digest is kept.

#include "core/records/statistics.h"
#include "server/services.h"

namespace zarn::server {
namespace {

// Two posts from the client each overwrite one row: Login2 the caller's own state, SaveLogin the
// pair of the caller and an account he names. Equal digests in device_logins reveal a shared
// device without the id. Its player column has no foreign key, so a row outlives the named account
// but not the reporter's.
constexpr char Tables[] = R"(
    CREATE TABLE last_logins (
        player TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        time TEXT NOT NULL,
        device_digest BLOB NOT NULL,
        display_name TEXT NOT NULL,
        gems INTEGER NOT NULL,
        chips INTEGER NOT NULL,
        system TEXT NOT NULL,
        version TEXT NOT NULL,
        avatar TEXT NOT NULL,
        statistics TEXT NOT NULL);
    CREATE TABLE device_logins (
        reporter TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        reporter_device_digest BLOB NOT NULL,
        player TEXT NOT NULL,
        display_name TEXT NOT NULL,
        device_digest BLOB NOT NULL,
        time TEXT NOT NULL,
        PRIMARY KEY (reporter, player)))";
// SQLite adds a NOT NULL column to an existing table only with a default. The column lands last,
// which is why SaveLogin binds MASTER_DISPLAYNAME after the time.
constexpr char ReporterName[] = "ALTER TABLE device_logins ADD COLUMN reporter_display_name TEXT NOT NULL DEFAULT ''";

void Login2(Call& call)
{
    const Fields& form = call.fields;
    // The values are bound by position, so their order must stay that of the columns in
    // last_logins.
    call.db.Run("REPLACE INTO last_logins VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", call.OwnId(), call.now,
                Digest(form.Text("UUID")), form.Text("DISPLAYNAME"), form.Int("GEMME"), form.Int("CHIPS"),
                form.Text("SO"), form.Text("VERSIONE"), ToJson(form.Json<AvatarImageUrl>("AVATAR_URL")),
                ToJson(form.Json<StatisticaVariante>("STATISTICHE")));
}

void SaveLogin(Call& call)
{
    const Fields& form = call.fields;
    call.db.Run("REPLACE INTO device_logins VALUES (?, ?, ?, ?, ?, ?, ?)", call.OwnId("MASTER_PLAYFABID"),
                Digest(form.Text("MASTER_CUSTOMID")), form.PlayerId("PLAYFABID"), form.Text("DISPLAYNAME"),
                Digest(form.Text("CUSTOMID")), call.now, form.Text("MASTER_DISPLAYNAME"));
}

} // namespace

void AddLogins(Services& services)
{
    services.db.Migrate("logins", {Tables, ReporterName});
    services.routes.Post("/ZARN/Api/Users/Login2.php", Login2);
    services.routes.Post("/ZARN/Api/Users/SaveLogin.php", SaveLogin);
}

} // namespace zarn::server
