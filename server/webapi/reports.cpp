// The chat log, and the reports that players file against each other.

#include "core/records/social_records.h"
#include "server/services.h"

namespace zarn::server {
namespace {

constexpr char Tables[] = R"(
    CREATE TABLE chat_log (
        time TEXT NOT NULL,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        room TEXT NOT NULL,
        variant TEXT NOT NULL,
        mode TEXT NOT NULL,
        line TEXT NOT NULL);
    CREATE INDEX chat_log_by_player ON chat_log (player, room);
    CREATE TABLE reports (
        id INTEGER PRIMARY KEY,
        time TEXT NOT NULL,
        kind TEXT NOT NULL,
        reporter TEXT REFERENCES players ON DELETE SET NULL,
        subject TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        room TEXT NOT NULL,
        evidence TEXT NOT NULL,
        UNIQUE (subject, reporter, room, kind)))";

constexpr qsizetype LongestEvidence = 64 * 1024;

void SaveChat(Call& call)
{
    call.db.Run("INSERT INTO chat_log VALUES (?, ?, ?, ?, ?, ?)", call.now, call.OwnId(), call.fields.Text("IDTAVOLO"),
                call.fields.Enum<VarianteGioco>("VARIANTE"), call.fields.Enum<ModalitaGioco>("MODALITA"),
                call.fields.Text("CHAT", 1000));
}

/// A second report of the same player at the same table only brings newer evidence.
void FileReport(Call& call, const char* kind, const QString& evidence)
{
    const QString reporter = call.OwnId("SEGNALANTE_PLAYFABID");
    const QString subject = call.KnownPlayer("SEGNALATO_PLAYFABID");
    Require(reporter != subject, "A player cannot report himself");
    call.db.Run(R"(INSERT INTO reports (time, kind, reporter, subject, room, evidence) VALUES (?, ?, ?, ?, ?, ?)
                   ON CONFLICT DO UPDATE SET evidence = excluded.evidence)",
                call.now, kind, reporter, subject, call.fields.Text("ID_TAVOLO"), evidence);
}

void AddSegnalazione(Call& call)
{
    FileReport(call, "chat", call.fields.Text("CHAT", LongestEvidence));
}

void Segnala91(Call& call)
{
    const json::object evidence{{"Variante", WriteJson(NameOf(call.fields.Enum<VarianteGioco>("VARIANTE")))},
                                {"Modalita", WriteJson(NameOf(call.fields.Enum<ModalitaGioco>("MODALITA")))},
                                {"Asta", call.fields.Int("ASTA")},
                                {"Chat", WriteJson(call.fields.Json<AbusoChatList>("CHAT", LongestEvidence).Chat)}};
    FileReport(call, "auction", ToJson(evidence));
}

} // namespace

void AddReports(Services& services)
{
    services.db.Migrate("reports", {Tables});
    services.routes.Post("/ZARN/Api/Segnalazioni/SaveChat.php", SaveChat);
    services.routes.Post("/ZARN/Api/Segnalazioni/AddSegnalazione.php", AddSegnalazione);
    services.routes.Post("/ZARN/Api/Segnalazioni/Segnala91.php", Segnala91);
}

} // namespace zarn::server
