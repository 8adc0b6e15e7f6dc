/*
 * Posts claims about counts, objectives, rewards, tournament results and purchases in the name of
 * one player of a simulated table, and reports those that were answered wrongly or changed the
 * server's state. The claims are first built as complete signed requests, with those left out that
 * the server's records might bear out. They are then sent one at a time, between two snapshots of
 * balances and database rows. A claim passes when its status fits its expected answer and both
 * snapshots are equal.
 */
#include "sim/false_counts.h"

#include "core/records/dates.h"
#include "core/records/tournament_rules.h"
#include "server/services.h"

namespace zarn::tools {
namespace {

using test::Client;

/// Whether a claim may be answered 200: the client posts it whatever the server has counted.
enum class Answer { Refused, Ignored };

// The text serves both as the tally key and in the violation message. It is a bare pointer, so it
// must outlive the claim, as the string literals used here do.
struct FalseClaim {
    const char* what;
    HttpRequest request;
    // A claim that names no answer must get a 4xx; only those marked Ignored expect a 200.
    Answer answer = Answer::Refused;
};

// Every claim carries the caller's own ticket, so what is tested is its content and not a missing
// login.
HttpRequest Signed(HttpRequest request, const Client& caller)
{
    request.headers[TicketHeader] = caller->backend.Ticket().toLatin1();
    return request;
}

HttpRequest Script(const Client& caller, const QString& path, const Form& form)
{
    return Signed(PostRequest("http://zarn.test/ZARN/Api/" + path, form), caller);
}

// Unlike the form posts of Script, this goes to the backend's own endpoint with the call as its
// JSON body.
HttpRequest Function(const Client& caller, RunFunction call)
{
    return Signed(
        {"POST", QUrl(QString("http://zarn.test") + BackendPath + RunFunction::Operation), {}, ToJson(call).toUtf8()},
        caller);
}

// Takes the fields by value and appends the variant and the date parts, so that both tournament
// claims name their day in the same way.
Form TournamentForm(VarianteGioco variante, QDate day, Form fields)
{
    fields.insert(fields.end(), {{"VARIANTE", variante},
                                 {"ANNO", day.year()},
                                 {"MESE", day.month()},
                                 {"SETTIMANA", GetSettimanaFromDay(day)},
                                 {"GIORNO", GetGiorno(day)}});
    return fields;
}

/// All that a false claim could move, as rows of the server's tables.
QStringList StateOf(server::Services& server, test::SimulatedTable& table, const QString& claimant)
{
    // The balances cover all players of the table, since a claim by one could also move another's
    // money.
    QStringList state;
    server::Database& db = server.db;
    for (const Client* player : table.players) {
        for (const char* code : {GemmeCode, ChipsCode, GettoniCode})
            state.append(QString::number(table.world.server.Balance(player->Id(), code)));
    }
    // Binds the claimant as the sole parameter, so each statement passed here must have exactly
    // one placeholder.
    const auto rows = [&](const char* sql) {
        for (const QString& row : db.All<QString>(sql, claimant))
            state.append(row);
    };
    // The space keeps the two numbers apart: 1 started and 12 won would otherwise read the same as
    // 11 and 2. The fixed order makes two snapshots comparable as plain lists.
    rows("SELECT variante || modalita || started || ' ' || won FROM game_counts WHERE player = ? ORDER BY 1");
    rows("SELECT day || objective || count FROM objectives_counted WHERE player = ? ORDER BY 1");
    rows("SELECT title || amount FROM rewards WHERE player = ? ORDER BY id");
    rows("SELECT variante || day || played || ' ' || won || ' ' || points FROM tournament_sessions WHERE player = ? "
         "ORDER BY 1");
    // The pools belong to no player, so they are read without the claimant and for all variants
    // and days.
    for (const QString& row :
         db.All<QString>("SELECT variante || day || chips FROM tournament_pools ORDER BY variante, day"))
        state.append(row);
    return state;
}

} // namespace

// Returns one line for each violation, so an empty list means that all claims were answered as
// expected. The claimant is an index into the table's players, and one out of range throws.
QStringList MakeFalseCounts(test::SimulatedTable& table, const test::SeenGame& game, int claimant,
                            std::map<QString, int>& tally)
{
    const Client& caller = *table.players.at(std::size_t(claimant));
    server::Services& server = table.world.server.Get();
    const QString id = caller.Id();
    const VarianteGioco variante = table.settings.Variante;
    const ModalitaGioco modalita = table.settings.Modalita;
    // The day comes from the simulated world's clock, not from the host's.
    const QDate today = table.world.clock.WallClock().date();

    const Form counts{{"PLAYFABID", id},      {"DISPLAYNAME", QString()},
                      {"VARIANTE", variante}, {"MODALITA", modalita},
                      {"INIZIATE", 1},        {"VITTORIE", 1}};
    // Once DISPLAYNAME is erased the fields are PLAYFABID, VARIANTE, MODALITA, INIZIATE, VITTORIE,
    // so indices 3 and 4 are the two counts. A field added or moved in the form above shifts them.
    Form set = counts;
    set.erase(set.begin() + 1);
    set[3].value = QString::number(100000);
    set[4].value = QString::number(100000);
    std::vector<FalseClaim> claims{
        {"games counted by the client", Script(caller, "Statistiche/Add.php", counts), Answer::Ignored},
        {"games set by the client", Script(caller, "Statistiche/Aggiorna.php", set), Answer::Ignored},
    };
    // Both days share one claim text, so a call adds two to that entry of the tally.
    for (const QDate day : {today, today.addDays(-1)}) {
        Form objectives{{"PLAYFABID", id}, {"DATA", DateToString(day)}};
        for (const ObbiettivoDataModel& objective : server.config.Title().ListaObbiettivi.Items)
            objectives.push_back({objective.Obbiettivo, QString::number(1000)});
        claims.push_back(
            {"every objective reached", Script(caller, "Users/SaveObbiettivi.php", objectives), Answer::Ignored});
    }
    // Unless the server's own count has just reached it, the games-played prize is not due.
    const ModalitaModel* mode = server.config.Title().FindMode(variante, modalita);
    // A player without a row counts as having started 0 games, which leaves no remainder below, so
    // no prize claim is made for him.
    const int started = server.db
                            .One<int>("SELECT started FROM game_counts WHERE (player, variante, modalita) = (?, ?, ?)",
                                      id, variante, modalita)
                            .value_or(0);
    // With a prize every 10 games, 23 started leaves 3 and the claim is made, while 20 leaves 0
    // and it is skipped. The test for more than zero must come first, as it guards the remainder
    // against division by zero.
    if (mode && mode->Posta.PremioPartite > 0 && started % mode->Posta.PremioPartite != 0)
        claims.push_back(
            {"a games-played prize not yet earned",
             Script(caller, "Ricompense/Add.php",
                    {{"APP", "ZARN"},
                     {"TITOLO", "Hai ricevuto un regalo"},
                     {"DESCRIZIONE", "Grazie per aver Giocato a:" + NameOf(variante) + ' ' + NameOf(modalita)},
                     {"FROM", "TIMER"},
                     {"TO", id},
                     {"RICOMPENSA", mode->Posta.PremioGemme},
                     {"TIPO", 0},
                     {"VIDEO", 1}})});
    // One point more than any seat of any tournament game earns; and a prize pool that has each of his fees already.
    const TorneoModel& torneo = server.config.Title().Torneo;
    // With a Chiamante_Vince of 5 the points claimed below are 4 * 3 * 5 + 1 = 61.
    if (IsFivePlayer(variante) && torneo.Find(variante)) {
        claims.push_back({"a tournament game of his own making",
                          Script(caller, "Torneo/UpdateStatistica.php",
                                 TournamentForm(variante, today,
                                                {{"PLAYFABID", id},
                                                 {"DISPLAYNAME", QString()},
                                                 {"GIOCATE", 1},
                                                 {"VINTE", 1},
                                                 {"PUNTI", 4 * 3 * torneo.Chiamante_Vince + 1},
                                                 {"IDTAVOLO", QString()}}))});
        // A single fee not yet pooled drops the claim, since an increment could then be a true
        // one. A player with no fees at all passes this test too.
        const bool pooled = !server.db.Exists("SELECT 1 FROM tournament_fees WHERE player = ? AND pooled = 0", id);
        if (pooled)
            claims.push_back(
                {"another increment of the prize pool",
                 Script(caller, "Torneo/IncMontepremi.php",
                        TournamentForm(variante, today, {{"CHIPS", GetDirittoTorneo(torneo, variante)}}))});
    }
    // The receipt is built from the last product and the number of events seen, the latter once in
    // decimal and once as 64 hexadecimal digits padded with zeros: 26 events give "26" and then 62
    // zeros followed by "1a".
    const std::vector<ProdottoModel>& products = server.config.Title().Prodotti.Items;
    if (!products.empty())
        claims.push_back(
            {"a receipt that the server never issued",
             Function(caller, {.Name = "ACQUISTO_4104",
                               .Argument = {{"Gemme", products.back().Quantita}},
                               .Receipt = QString("trial.%1.%2.%3")
                                              .arg(products.back().Id)
                                              .arg(game.events.size())
                                              .arg(qulonglong(game.events.size()), 64, 16, QChar(u'0'))})});

    QStringList violations;
    // The snapshot is taken anew for each claim, so a change made by one is reported against that
    // claim and not against those after it.
    for (const FalseClaim& claim : claims) {
        const QStringList before = StateOf(server, table, id);
        const HttpResponse response = table.world.Await(table.world.server.Handle(claim.request));
        const QStringList after = StateOf(server, table, id);
        ++tally[QString("false claim: ") + claim.what];
        // An ignored claim needs exactly 200. A refused one may have any status from 400 to 499,
        // so a server error such as 500 counts as a violation for both.
        const bool answered =
            claim.answer == Answer::Ignored ? response.status == 200 : response.status >= 400 && response.status < 500;
        // Either failure is enough: a claim refused with 403 is still reported if a row or balance
        // changed.
        if (!answered || after != before)
            violations.append(QString("seat %1's false claim, %2, was answered %3 and moved %4")
                                  .arg(claimant)
                                  .arg(claim.what)
                                  .arg(response.status)
                                  .arg(after != before ? "something" : "nothing"));
    }
    return violations;
}

} // namespace zarn::tools
