// The chat log, and the reports that players file against each other.

#include "core/records/dates.h"
#include "core/records/report_state.h"
#include "core/records/social_records.h"
#include "server/services.h"

#include <ranges>

namespace zarn::server {
namespace {

// A report starts with no verdict, waits in ListWaiting and is settled by Judge, which sets the
// day the subject's chat unlocks. To unlock sooner, the subject first pays through the backend
// function, which RecordPayment turns into credit, and then calls AzzeraSegnalazione, which spends
// it. GetSegnalazioni shows which upheld reports the credit would cover. The chat log is kept
// apart, so that the operator can compare it with the reporter's evidence.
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

// A report with no verdict waits for the operators. The gems paid for an unlock stay as a credit until the reset.
constexpr char Verdicts[] = R"(
    ALTER TABLE reports ADD COLUMN verdict TEXT CHECK (verdict IN ('upheld', 'dismissed'));
    ALTER TABLE reports ADD COLUMN unlock TEXT;
    CREATE TABLE unlock_credits (
        player TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        gems INTEGER NOT NULL))";

// The game of the table that a chat report is about; 0 for an auction report, which names none.
constexpr char MatchNumber[] = "ALTER TABLE reports ADD COLUMN match_id INTEGER NOT NULL DEFAULT 0";

// One line of the operator's list. The described members stand in the same order as the columns
// that ListWaiting selects, so a change to one needs the same change to the other.
struct WaitingReport {
    int Id = 0;
    QString Time;
    QString Kind;
    QString Subject;
    // The query yields NULL here once the reporter's account is deleted, because the reference is
    // then set to null while the report stays.
    QString Reporter;
    QString Evidence;
    int Match = 0;
    /// What the subject wrote at that table according to the chat log: the evidence is only the reporter's word.
    QString Logged;
};
BOOST_DESCRIBE_STRUCT(WaitingReport, (), (Id, Time, Kind, Subject, Reporter, Evidence, Match, Logged))

constexpr int LongestSuspensionDays = 3650;
// The limit applies to the CHAT field of either kind of report.
constexpr qsizetype LongestEvidence = 64 * 1024;
// As the chat's input field allows.
constexpr qsizetype LongestChatLine = 200;

void SaveChat(Call& call)
{
    // IDTAVOLO is stored as the room, and ListWaiting matches it with the ID_TAVOLO of a report;
    // if the two differed, the operator would see no logged lines.
    call.db.Run("INSERT INTO chat_log VALUES (?, ?, ?, ?, ?, ?)", call.now, call.OwnId(), call.fields.Text("IDTAVOLO"),
                call.fields.Enum<VarianteGioco>("VARIANTE"), call.fields.Enum<ModalitaGioco>("MODALITA"),
                call.fields.Text("CHAT", LongestChatLine));
}

/// A second report of the same player at the same table only brings newer evidence.
void FileReport(Call& call, const char* kind, const QString& evidence, int match = 0)
{
    const QString reporter = call.OwnId("SEGNALANTE_PLAYFABID");
    const QString subject = call.KnownPlayer("SEGNALATO_PLAYFABID");
    Require(reporter != subject, "NON PUOI SEGNALARE TE STESSO");
    // The conflict is on subject, reporter, room and kind, so a chat report and an auction report
    // from one table stay separate. An update keeps the first report's id and time. Once there is
    // a verdict, the WHERE clause makes a repeated report change nothing, without an error.
    call.db.Run(
        R"(INSERT INTO reports (time, kind, reporter, subject, room, evidence, match_id) VALUES (?, ?, ?, ?, ?, ?, ?)
                   ON CONFLICT DO UPDATE SET evidence = excluded.evidence, match_id = excluded.match_id
                   WHERE verdict IS NULL)",
        call.now, kind, reporter, subject, call.fields.Text("ID_TAVOLO"), evidence, match);
}

void AddSegnalazione(Call& call)
{
    FileReport(call, "chat", call.fields.Text("CHAT", LongestEvidence), call.fields.Int("ID_MATCH", 0));
}

void Segnala91(Call& call)
{
    // The evidence is rebuilt from parsed fields, so an unknown variant or mode is not stored as
    // the client wrote it. No match number is passed, which leaves match_id at 0.
    const json::object evidence{{"Variante", WriteJson(NameOf(call.fields.Enum<VarianteGioco>("VARIANTE")))},
                                {"Modalita", WriteJson(NameOf(call.fields.Enum<ModalitaGioco>("MODALITA")))},
                                {"Asta", call.fields.Int("ASTA")},
                                {"Chat", WriteJson(call.fields.Json<AbusoChatList>("CHAT", LongestEvidence).Chat)}};
    FileReport(call, "auction", ToJson(evidence));
}

qint64 UnlockPrice(const Call& call, QDate unlock)
{
    // The price is the number of days left times the gems per day, so it falls as the date
    // approaches: 4 days at 10 gems cost 40. Widening to 64 bits comes before the multiplication,
    // since 3650 days at 1,000,000 gems would overflow an int.
    return qint64(GetDifference(call.now.date(), unlock)) * call.title.Impostazioni.GemmeAbusoChat;
}

qint64 CreditOf(Call& call)
{
    // A player who never paid has no row, which counts as 0.
    return call.db.One<qint64>("SELECT gems FROM unlock_credits WHERE player = ?", call.player).value_or(0);
}

void MoveCredit(Call& call, qint64 gems)
{
    // The amount is signed: payments add and unlocks subtract. Nothing here stops the sum from
    // going below zero, so a caller that subtracts must compare with CreditOf first.
    call.db.Run("REPLACE INTO unlock_credits VALUES (?, ?)", call.player, CreditOf(call) + gems);
}

void RecordPayment(FunctionCall& call)
{
    // This is attached as a check to the backend function, not as the function itself, and only
    // adds to the credit. The minimum of 0 keeps a post from lowering it.
    MoveCredit(call, call.fields.Int("Gemme", 0));
}

std::vector<SegnalazioniDataModel> GetSegnalazioni(Call& call)
{
    auto reports = call.db.All<SegnalazioniDataModel>(R"(
        SELECT id, time, iif(kind = 'chat', evidence, 'Condotta scorretta durante l''asta'), 0, unlock FROM reports
        WHERE subject = ? AND verdict = 'upheld' ORDER BY id DESC)",
                                                      call.OwnId());
    // The credit of one unlock pays for one report: oldest first, as far as it goes.
    qint64 credit = CreditOf(call);
    // The list stays newest first; only the walk is reversed. With a credit of 40 and prices of 30
    // and then 20, the older report shows as paid and the newer, with 10 left, as upheld. A report
    // too dear for the credit does not end the walk, so a later, cheaper one may still be paid.
    // Only the local copy of the credit shrinks, and the state is worked out afresh at each call.
    for (SegnalazioniDataModel& report : reports | std::views::reverse) {
        const qint64 price = UnlockPrice(call, ParseAnyDate(report.DataSblocco).value());
        const bool paid = price > 0 && price <= credit;
        report.Stato = paid ? ReportState::Paid : ReportState::Upheld;
        credit -= paid ? price : 0;
    }
    return reports;
}

void AzzeraSegnalazione(Call& call)
{
    const int id = call.fields.Int("ID");
    // The subject is part of the condition, so a player can unlock only his own upheld reports;
    // any other id looks like one that does not exist.
    const auto unlock = call.db.One<QDateTime>(
        "SELECT unlock FROM reports WHERE id = ? AND subject = ? AND verdict = 'upheld'", id, call.player);
    RequireAllowed(unlock.has_value(), "OPERAZIONE NON CONSENTITA");
    // The price is worked out again from the stored date, not taken from the post. With 50 gems of
    // credit and a price of 40, 10 remain for another unlock.
    const qint64 price = UnlockPrice(call, unlock->date());
    RequireAllowed(price <= CreditOf(call), "SBLOCCO NON PAGATO");
    MoveCredit(call, -price);
    // The min only ever brings the unlock forward: a suspension that has already run out keeps its
    // earlier time.
    call.db.Run("UPDATE reports SET unlock = min(unlock, ?) WHERE id = ?", call.now, id);
}

/// As JSON, so that nothing a player wrote can act on the operator's terminal.
QString ListWaiting(Call& call)
{
    QStringList lines;
    // Inside the subqueries, id means the player's id, while subject and reporter come from the
    // report. The room needs its prefix because chat_log has a column of the same name.
    for (const WaitingReport& report : call.db.All<WaitingReport>(R"(
        SELECT id, time, kind, (SELECT display_name FROM players WHERE id = subject),
            (SELECT display_name FROM players WHERE id = reporter), evidence, match_id,
            (SELECT group_concat(line, ' | ') FROM chat_log WHERE player = subject AND room = reports.room)
        FROM reports WHERE verdict IS NULL ORDER BY id)"))
        lines << ToJson(report);
    return lines.isEmpty() ? "No report is waiting" : lines.join(u'\n');
}

QString Judge(Call& call)
{
    const int days = call.fields.Int("DAYS", 0, LongestSuspensionDays);
    const QString verdict = days > 0 ? "upheld" : "dismissed";
    // The days count from the verdict, not from the report. The update does not ask for an open
    // report, so judging again replaces the earlier verdict and unlock time.
    const int judged = call.db.Run("UPDATE reports SET verdict = ?, unlock = ? WHERE id = ?", verdict,
                                   call.now.addDays(days), call.fields.Int("REPORT"));
    Require(judged == 1, "There is no such report");
    return "The report is " + verdict;
}

} // namespace

void AddReports(Services& services)
{
    // The order matters: the later steps alter the reports table that the first one creates.
    services.db.Migrate("reports", {Tables, Verdicts, MatchNumber});
    services.routes.Post("/ZARN/Api/Segnalazioni/SaveChat.php", SaveChat);
    services.routes.Post("/ZARN/Api/Segnalazioni/AddSegnalazione.php", AddSegnalazione);
    services.routes.Post("/ZARN/Api/Segnalazioni/Segnala91.php", Segnala91);
    services.routes.Post("/ZARN/Api/Segnalazioni/GetSegnalazioni.php", GetSegnalazioni);
    services.routes.Post("/ZARN/Api/Segnalazioni/AzzeraSegnalazione.php", AzzeraSegnalazione);
    services.functions.AddCheck("AZZERA_SEGNALAZIONE", RecordPayment);
    services.admin.Add("reports", "Lists the reports that wait for a verdict.", ListWaiting);
    services.admin.Add("judge-report REPORT DAYS", "Suspends its subject's chat for DAYS; 0 dismisses the report.",
                       Judge);
}

} // namespace zarn::server
