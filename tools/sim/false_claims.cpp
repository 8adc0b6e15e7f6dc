#include "sim/false_claims.h"

#include "server/backend/game_book.h"

namespace zarn::tools {
namespace {

using test::Client;

struct FalseClaim {
    const char* what;
    QString function;
    json::object argument;
    TableContext table;
};

HttpResponse CallAs(test::World& world, const Client& caller, const FalseClaim& claim)
{
    const RunFunction call{.Name = claim.function, .Argument = claim.argument, .Table = claim.table};
    HttpRequest request{
        "POST", QUrl(QString("http://zarn.test") + BackendPath + RunFunction::Operation), {}, ToJson(call).toUtf8()};
    request.headers[TicketHeader] = caller->backend.Ticket().toLatin1();
    return world.Await(world.server.Handle(request));
}

/// The claimant's latest recorded game at the table, which is the one just played.
std::optional<server::GameRecord> LatestGame(test::SimulatedTable& table, const QString& claimant,
                                             const QString& tableId)
{
    const std::vector<server::GameRecord> games = table.world.server.Get().ledger->GamesOf(claimant, tableId);
    return games.empty() ? std::nullopt : std::optional(games.back());
}

} // namespace

QStringList MakeFalseClaims(test::SimulatedTable& table, const test::SeenGame& game, int claimant,
                            std::map<QString, int>& tally)
{
    const Client& caller = *table.players.at(std::size_t(claimant));
    const std::optional<server::GameRecord> record = LatestGame(table, caller.Id(), game.table);
    if (!record || record->ending == server::GameEnding::Running)
        return {};
    const OpzioniTavoloModel& options = record->options;
    const server::GameSeat& seat = record->seats.at(std::size_t(record->SeatIndexOf(caller.Id())));
    const TableContext context{NameOf(record->variante), NameOf(record->modalita), record->table, record->idMatch};
    TableContext elsewhere = context;
    elsewhere.IdTavolo = "f00df00df00df00d";
    TableContext twoPlayer = context;
    twoPlayer.Variante = NameOf(VarianteGioco::Briscola);

    const int stake = Saturated(qint64(options.PostaChips) - options.IngressoChips);
    const json::object win{{"Gemme", options.CashBackGemme}, {"Chips", stake}};
    std::vector<FalseClaim> claims{
        {"a settlement of a table never sat at", "VITTORIA_4104", win, elsewhere},
        {"a two-player settlement of a five-player table", "VITTORIA_4104", win, twoPlayer},
    };
    // What the seat was owed, one chip out; or a win where there was none.
    const int owed = Saturated(qint64(options.PostaChips) * seat.stakes - options.IngressoChips);
    const int cashBack = Saturated(qint64(options.CashBackGemme) * seat.cashBacks);
    if (seat.outcome == server::SeatOutcome::Won)
        claims.push_back({"a second settlement of another amount",
                          "VITTORIA_4104",
                          {{"Gemme", cashBack}, {"Chips", Saturated(qint64(owed) - 1)}},
                          context});
    else if (seat.outcome == server::SeatOutcome::WonByAbandonment)
        claims.push_back({"a second settlement of another amount",
                          "ABBANDONO_4104",
                          {{"Gemme", 0}, {"Chips", Saturated(qint64(owed) - 1)}},
                          context});
    else
        claims.push_back({"a win of a game that was not won", "VITTORIA_4104", win, context});
    if (record->ending != server::GameEnding::Abandonment)
        claims.push_back({"a win by abandonment where nobody abandoned",
                          "ABBANDONO_4104",
                          {{"Gemme", 0}, {"Chips", stake}},
                          context});
    const int deposit = Saturated(qint64(options.CauzioneGemme) + options.IngressoGemme);
    for (std::size_t other = 0; other < record->seats.size(); ++other) {
        const server::GameSeat& visitor = record->seats[other];
        const bool charged = record->ending == server::GameEnding::Abandonment && record->entryPaid &&
                             record->leavers.value(0) == visitor.player;
        if (!charged && visitor.player != caller.Id())
            claims.push_back({"a charge of a player who was not the leaver",
                              "CAUZIONE_ABBANDONO",
                              {{"Player_PlayFabId", WriteJson(visitor.player)}, {"Gemme", deposit}},
                              context});
    }

    QStringList violations;
    for (const FalseClaim& claim : claims) {
        std::vector<Amounts> before;
        for (const Client* player : table.players)
            before.push_back(table.world.ServerBalances(*player));
        const HttpResponse response = CallAs(table.world, caller, claim);
        std::vector<Amounts> after;
        for (const Client* player : table.players)
            after.push_back(table.world.ServerBalances(*player));
        ++tally[QString("false claim: ") + claim.what];
        if (response.status < 400 || response.status >= 500 || after != before)
            violations.append(QString("seat %1's false claim, %2 (%3), was answered %4 and moved %5")
                                  .arg(claimant)
                                  .arg(claim.what, claim.function)
                                  .arg(response.status)
                                  .arg(after != before ? "balances" : "nothing"));
    }
    return violations;
}

} // namespace zarn::tools
