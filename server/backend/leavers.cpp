#include "server/backend/leavers.h"

#include "server/backend/refereeing.h"
#include "server/backend/tournament_fees.h"
#include "server/backend/wallet.h"
#include "server/services.h"

namespace zarn::server {
namespace {

// No longer written: every leaver's charge is claimed against the record of his game.
constexpr char Tables[] = R"(
    CREATE TABLE leaver_penalties (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        table_id TEXT NOT NULL,
        penalty TEXT NOT NULL);
    CREATE INDEX leaver_penalties_by_player ON leaver_penalties (player, table_id))";

/// At a refereed table, what a seat owes for leaving: its deposit and entry, if it was the first to leave a game whose
/// entries were paid.
std::optional<Claim> DepositOwed(const GameRecord& game, int seat)
{
    const GameSeat& leaver = game.seats.at(std::size_t(seat));
    const bool charged = game.ending == GameEnding::Abandonment && game.entryPaid &&
                         leaver.outcome == SeatOutcome::Left && game.leavers.value(0) == leaver.player;
    const qint64 deposit = qint64(game.options.CauzioneGemme) + game.options.IngressoGemme;
    return charged ? std::optional(Claim{Saturated(-deposit), 0}) : std::nullopt;
}

/// The leaver is charged as soon as the room records the abandonment, whoever is still at the table to ask for it; the
/// master's own call then finds it settled, and moves nothing.
void ChargeLeaver(Call& call, const GameEnded& ended)
{
    const GameRecord& game = ended.game;
    // The master's call for a game whose table wrote other amounts than the configuration's is refused too.
    if (!HasConfiguredStakes(call.title, game))
        return;
    for (std::size_t seat = 0; seat < game.seats.size(); ++seat) {
        const std::optional<Claim> owed = DepositOwed(game, int(seat));
        if (!owed)
            continue;
        const int gems = owed->gems;
        if (call.db.Run("INSERT OR IGNORE INTO game_settlements VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", game.table,
                        game.game, int(seat), "deposit", "CAUZIONE_ABBANDONO", QString(), gems, 0, call.now) == 1)
            MoveBalance(call.db, game.seats[seat].player, GemmeCode, gems);
    }
}

/// Tells one who left a seat, or lost it, what the server made of his game: still running (he is to ask again), or
/// how it ended and what it moved for his seat (his leaver's charge, the loss of a game that ended before he left, or
/// the tournament fee of a game called off, which comes back unasked). `Diritto` is the tournament fee that the server
/// took from the seat at the opening, which a client whose leave crossed the opening has never shown.
void UscitaTavolo(FunctionCall& call)
{
    const Game game = GameOf(call);
    // A two-player client sends the same match number for every match of a table: its seat is in the newest.
    std::vector<GameRecord> games = IsFivePlayer(game.variante)
                                        ? call.services.ledger->GamesOf(call.player, game.table, game.match)
                                        : call.services.ledger->GamesOf(call.player, game.table);
    std::erase_if(games, [&](const GameRecord& record) {
        return record.variante != game.variante || record.modalita != game.modalita;
    });
    if (games.empty()) {
        call.result = json::object{
            {"Esito", WriteJson(NameOf(GameEnding::Suspended))}, {"Gemme", 0}, {"Chips", 0}, {"Diritto", 0}};
        return;
    }
    // A seat that was left settles nothing itself: whatever moved for it, the server moved.
    const GameRecord& last = games.back();
    const Claim moved = call.db
                            .One<Claim>("SELECT coalesce(sum(gems), 0), coalesce(sum(chips), 0) FROM "
                                        "game_settlements WHERE table_id = ? AND game = ? AND seat = ?",
                                        last.table, last.game, last.SeatIndexOf(call.player))
                            .value_or(Claim{});
    const qint64 chips = qint64(moved.chips) + FeeGivenBack(call, last, call.player);
    call.result = json::object{{"Esito", WriteJson(NameOf(last.ending))},
                               {"Gemme", moved.gems},
                               {"Chips", Saturated(chips)},
                               {"Diritto", Saturated(FeeTaken(call, last, call.player))}};
}

void CauzioneAbbandono(FunctionCall& call)
{
    const QString leaver = call.KnownPlayer("Player_PlayFabId");
    const Game game = GameOf(call);
    const TableRecord table = TableLeftBy(call, leaver, game.table);

    // The table's options were written by a client, so the configuration bounds them too.
    const OpzioniTavoloModel& options = table.settings.Impostazioni;
    const ImpostazioniPosta& posta = StakesOf(call.title, table.settings.Variante, table.settings.Modalita);
    const int gems = call.fields.Int("Gemme", 0,
                                     std::min(qint64(options.CauzioneGemme) + options.IngressoGemme,
                                              qint64(posta.CauzioneGemme) + posta.IngressoGemme));

    // One who was dealt into the game with him charges him, once for that game.
    RequireRefereed(call, leaver != call.player, game.table, "OPERAZIONE NON CONSENTITA");
    const auto seatOf = [&](const GameRecord& record) { return record.SeatIndexOf(leaver); };
    if (ClaimOnce(call, game.table, EndedGamesOf(call, call.player, game), "deposit", {-gems, 0}, DepositOwed, seatOf))
        MoveBalance(call.db, leaver, GemmeCode, -gems);
}

} // namespace

std::vector<TableRecord> TablesLeftBy(const Call& call, const QString& leaver)
{
    std::vector<TableRecord> tables = call.services.tables->TablesOf(call.player);
    std::erase_if(
        tables, [&](const TableRecord& table) { return table.master != call.player || !table.left.contains(leaver); });
    return tables;
}

TableRecord TableLeftBy(const Call& call, const QString& leaver, const QString& tableId)
{
    const std::vector<TableRecord> tables = TablesLeftBy(call, leaver);
    const auto table = std::ranges::find(tables, tableId, &TableRecord::id);
    RequireAllowed(table != tables.end(), "OPERAZIONE NON CONSENTITA");
    return *table;
}

void AddLeavers(Services& services)
{
    services.db.Migrate("leavers", {Tables});
    services.functions.Add("CAUZIONE_ABBANDONO", FunctionRefusalsLogged<CauzioneAbbandono>);
    services.functions.Add("USCITA_TAVOLO", UscitaTavolo);
    services.hooks.gameEnded.Observe(ChargeLeaver);
}

} // namespace zarn::server
