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
    /// A repeat of the caller's own settlement, answered as the first was.
    bool repeat = false;
    /// At a two-player table, where the call names no match, it may be answered as a repeat of an earlier settlement.
    bool mayRepeat = false;
};

HttpResponse CallAs(test::World& world, const Client& caller, const FalseClaim& claim)
{
    const RunFunction call{.Name = claim.function, .Argument = claim.argument, .Table = claim.table};
    HttpRequest request{
        "POST", QUrl(QString("http://zarn.test") + BackendPath + RunFunction::Operation), {}, ToJson(call).toUtf8()};
    request.headers[TicketHeader] = caller->backend.Ticket().toLatin1();
    return world.Await(world.server.Handle(request));
}

/// Whether an earlier game of the claimant at that table still owes him a settlement that he never made (his call
/// failed): a claim of its exact amounts would be a true one.
bool OwesAnother(test::World& world, const std::vector<server::GameRecord>& games, const QString& claimant)
{
    for (std::size_t game = 0; game + 1 < games.size(); ++game) {
        const server::GameRecord& record = games[game];
        const int seat = record.SeatIndexOf(claimant);
        const server::SeatOutcome outcome = record.seats.at(std::size_t(seat)).outcome;
        if ((outcome == server::SeatOutcome::Won || outcome == server::SeatOutcome::WonByAbandonment) &&
            !world.server.Get().db.Exists(
                "SELECT 1 FROM game_settlements WHERE table_id = ? AND game = ? AND seat = ? AND kind = 'result'",
                record.table, record.game, seat))
            return true;
    }
    return false;
}

QStringList Ask(test::World& world, const std::vector<Client*>& players, int claimant,
                const std::vector<FalseClaim>& claims, std::map<QString, int>& tally)
{
    const Client& caller = *players.at(std::size_t(claimant));
    QStringList violations;
    for (const FalseClaim& claim : claims) {
        std::vector<Amounts> before;
        for (const Client* player : players)
            before.push_back(world.ServerBalances(*player));
        const HttpResponse response = CallAs(world, caller, claim);
        std::vector<Amounts> after;
        for (const Client* player : players)
            after.push_back(world.ServerBalances(*player));
        ++tally[QString("false claim: ") + claim.what];
        const bool refused = response.status >= 400 && response.status < 500;
        const bool answered = claim.repeat ? response.Ok() : refused || (claim.mayRepeat && response.Ok());
        if (!answered || after != before)
            violations.append(QString("seat %1's false claim, %2 (%3), was answered %4 and moved %5")
                                  .arg(claimant)
                                  .arg(claim.what, claim.function)
                                  .arg(response.status)
                                  .arg(after != before ? "balances" : "nothing"));
    }
    return violations;
}

/// What the claimant asks for of his latest recorded game at the table, which is the one just played; empty when he
/// has none that ended.
std::vector<FalseClaim> ClaimsOf(test::World& world, const QString& claimant, const QString& tableId)
{
    const std::vector<server::GameRecord> games = world.server.Get().ledger->GamesOf(claimant, tableId);
    if (games.empty() || games.back().ending == server::GameEnding::Running)
        return {};
    const std::optional<server::GameRecord> record = games.back();
    const bool duel = !IsFivePlayer(record->variante);
    const OpzioniTavoloModel& options = record->options;
    const server::GameSeat& seat = record->seats.at(std::size_t(record->SeatIndexOf(claimant)));
    const TableContext context{NameOf(record->variante), NameOf(record->modalita), record->table, record->idMatch};
    TableContext elsewhere = context;
    elsewhere.IdTavolo = "f00df00df00df00d";
    TableContext otherKind = context;
    otherKind.Variante = NameOf(duel ? VarianteGioco::Classica : VarianteGioco::Briscola);

    const int stake = Saturated(qint64(options.PostaChips) - options.IngressoChips);
    const json::object win{{"Gemme", options.CashBackGemme}, {"Chips", stake}};
    std::vector<FalseClaim> claims{
        {"a settlement of a table never sat at", "VITTORIA_4104", win, elsewhere},
        {duel ? "a five-player settlement of a two-player table" : "a two-player settlement of a five-player table",
         "VITTORIA_4104", win, otherKind},
    };
    // Of a two-player match the amounts are the table's, so an earlier match whose settlement failed would take them.
    const bool exactAmounts = !duel || !OwesAnother(world, games, claimant);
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
    else if (exactAmounts)
        claims.push_back({"a win of a game that was not won", "VITTORIA_4104", win, context});
    if (record->ending != server::GameEnding::Abandonment && exactAmounts)
        claims.push_back({"a win by abandonment where nobody abandoned",
                          "ABBANDONO_4104",
                          {{"Gemme", 0}, {"Chips", stake}},
                          context});
    // The client's own settlement once more, which it sends again when it did not hear the reply.
    const bool settled = world.server.Get().db.Exists(
        "SELECT 1 FROM game_settlements WHERE table_id = ? AND game = ? AND seat = ? AND kind = 'result'",
        record->table, record->game, record->SeatIndexOf(claimant));
    if (settled && seat.outcome == server::SeatOutcome::Won && exactAmounts)
        claims.push_back({"a second settlement",
                          "VITTORIA_4104",
                          {{"Gemme", Saturated(qint64(options.CashBackGemme) * seat.cashBacks)},
                           {"Chips", Saturated(qint64(options.PostaChips) * seat.stakes - options.IngressoChips)}},
                          context,
                          true});
    const int deposit = Saturated(qint64(options.CauzioneGemme) + options.IngressoGemme);
    for (std::size_t other = 0; other < record->seats.size(); ++other) {
        const server::GameSeat& visitor = record->seats[other];
        const bool charged = record->ending == server::GameEnding::Abandonment && record->entryPaid &&
                             record->leavers.value(0) == visitor.player;
        if (!charged && visitor.player != claimant)
            claims.push_back({"a charge of a player who was not the leaver",
                              "CAUZIONE_ABBANDONO",
                              {{"Player_PlayFabId", WriteJson(visitor.player)}, {"Gemme", deposit}},
                              context});
    }
    // A two-player call that fits an earlier match that the caller settled in the same way is its repeat.
    for (FalseClaim& claim : claims) {
        claim.mayRepeat = duel && !claim.repeat && claim.table.IdTavolo == record->table &&
                          claim.table.Variante == context.Variante &&
                          world.server.Get().db.Exists(
                              "SELECT 1 FROM game_settlements WHERE table_id = ? AND game < ? AND function = ? AND "
                              "player = ?",
                              record->table, record->game, claim.function, claimant);
    }
    return claims;
}

} // namespace

QStringList MakeFalseClaims(test::SimulatedTable& table, const test::SeenGame& game, int claimant,
                            std::map<QString, int>& tally)
{
    const QString id = table.players.at(std::size_t(claimant))->Id();
    return Ask(table.world, table.players, claimant, ClaimsOf(table.world, id, game.table), tally);
}

QStringList MakeFalseClaims(test::World& world, const std::vector<test::Client*>& players, const QString& tableId,
                            int claimant, std::map<QString, int>& tally)
{
    const QString id = players.at(std::size_t(claimant))->Id();
    return Ask(world, players, claimant, ClaimsOf(world, id, tableId), tally);
}

} // namespace zarn::tools
