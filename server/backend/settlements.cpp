// A table's entry is paid on the client's counters alone, so each of these functions moves a game's net result: the
// one that the server refereed, once for each seat, at five players and at two.

#include "server/backend/refereeing.h"
#include "server/backend/wallet.h"
#include "server/services.h"

namespace zarn::server {
namespace {

constexpr char Tables[] = R"(
    CREATE TABLE game_settlements (
        table_id TEXT NOT NULL,
        game INTEGER NOT NULL,
        seat INTEGER NOT NULL,
        kind TEXT NOT NULL,
        function TEXT NOT NULL,
        player TEXT NOT NULL,
        gems INTEGER NOT NULL,
        chips INTEGER NOT NULL,
        time TEXT NOT NULL,
        PRIMARY KEY (table_id, game, seat, kind)))";

void Settle(FunctionCall& call, const Game& game, Outcome outcome, int gems, int chips, const Owed& owed)
{
    const auto seatOf = [&](const GameRecord& record) { return record.SeatIndexOf(call.player); };
    if (!ClaimOnce(call, game.table, EndedGamesOf(call, call.player, game), "result", {gems, chips}, owed, seatOf))
        return;
    MoveBalance(call.db, call.player, GemmeCode, gems);
    MoveBalance(call.db, call.player, ChipsCode, chips);
    call.services.hooks.settled.Notify(call, {outcome, game.variante, game.modalita, gems, chips});
}

/// The winnings less the entry: negative where the entry is above the stake, and 0 at a table without stakes.
int NetChipsWon(const FunctionCall& call, const Game& game, qint64 mostStakes)
{
    const qint64 entry = game.posta.IngresssoChips;
    return call.fields.Int("Chips", -entry, std::max<qint64>(0, mostStakes * game.posta.PostaChips - entry));
}

/// What the seat is owed when its outcome is `outcome`, by `amounts(game, seat)`.
template <class Amounts>
Owed OwedFor(SeatOutcome outcome, Amounts amounts)
{
    return [outcome, amounts](const GameRecord& game, int seat) -> std::optional<Claim> {
        const GameSeat& record = game.seats.at(std::size_t(seat));
        return record.outcome == outcome ? std::optional(amounts(game.options, record)) : std::nullopt;
    };
}

void Vittoria(FunctionCall& call)
{
    const Game game = GameOf(call);
    // The caller has the cash-back twice.
    const qint64 mostCashBacks = IsFivePlayer(game.variante) ? 2 : 1;
    const int gems = call.fields.Int("Gemme", 0, mostCashBacks * game.posta.CashBackGemme);
    const int chips = NetChipsWon(call, game, MostStakes(game.variante));
    Settle(call, game, Outcome::Win, gems, chips,
           OwedFor(SeatOutcome::Won, [](const OpzioniTavoloModel& options, const GameSeat& seat) {
               return Claim{Saturated(qint64(options.CashBackGemme) * seat.cashBacks),
                            Saturated(qint64(StakesChips(options.PostaChips, seat.stakes)) - options.IngressoChips)};
           }));
}

/// What a seat that lost pays: its entry and the stakes that it lost.
Claim LossOf(const OpzioniTavoloModel& options, const GameSeat& seat)
{
    const qint64 taken = qint64(options.IngressoChips) + StakesChips(options.PostaChips, -seat.stakes);
    return Claim{-options.IngressoGemme, -Saturated(taken)};
}

void Sconfitta(FunctionCall& call)
{
    const Game game = GameOf(call);
    const int gems = call.fields.Int("Gemme", 0, game.posta.IngressoGemme);
    const int chips =
        call.fields.Int("Chips", 0, game.posta.IngresssoChips + MostStakes(game.variante) * game.posta.PostaChips);
    // The client sends what it takes, and the balances go down by it.
    Settle(call, game, Outcome::Loss, -gems, -chips, OwedFor(SeatOutcome::Lost, LossOf));
}

/// A loser's client need not call at all, so the server takes each loss itself when the game ends; the client's own
/// call then answers as a repeat.
void SettleLosses(Call& call, const GameEnded& ended)
{
    const GameRecord& game = ended.game;
    if (game.ending != GameEnding::Result || !HasConfiguredStakes(call.title, game))
        return;
    for (std::size_t seat = 0; seat < game.seats.size(); ++seat) {
        const GameSeat& record = game.seats[seat];
        // A record may outlive the account of one of its players.
        if (record.outcome != SeatOutcome::Lost || !call.db.Exists("SELECT 1 FROM players WHERE id = ?", record.player))
            continue;
        const Claim loss = LossOf(game.options, record);
        if (call.db.Run(
                "INSERT OR IGNORE INTO game_settlements VALUES (?, ?, ?, 'result', 'SCONFITTA_4302', ?, ?, ?, ?)",
                game.table, game.game, int(seat), record.player, loss.gems, loss.chips, call.now) == 0)
            continue;
        // The room's transaction records the game's end too, so the balances stop at their floor.
        for (const auto& [currency, amount] : {std::pair(GemmeCode, loss.gems), std::pair(ChipsCode, loss.chips)})
            MoveBalance(call.db, record.player, currency,
                        std::max<qint64>(amount, qint64(MinInt) - BalanceOf(call.db, record.player, currency)));
        Call forSeat = call;
        forSeat.player = record.player;
        call.services.hooks.settled.Notify(forSeat,
                                           {Outcome::Loss, game.variante, game.modalita, loss.gems, loss.chips});
    }
}

void Abbandono(FunctionCall& call)
{
    const Game game = GameOf(call);
    const int gems = call.fields.Int("Gemme", 0, 0);
    Settle(call, game, Outcome::WinByAbandonment, gems, NetChipsWon(call, game, MostStakesByAbandonment(game.variante)),
           OwedFor(SeatOutcome::WonByAbandonment, [](const OpzioniTavoloModel& options, const GameSeat& seat) {
               return Claim{0, Saturated(qint64(StakesChips(options.PostaChips, seat.stakes)) - options.IngressoChips)};
           }));
}

void VittoriaAbbandonoTorneo(FunctionCall& call)
{
    const Game game = GameOf(call);
    Settle(call, game, Outcome::WinByAbandonment, 0, call.fields.Int("Chips", 0, 0),
           OwedFor(SeatOutcome::WonByAbandonment, [](const OpzioniTavoloModel&, const GameSeat&) { return Claim{}; }));
}

} // namespace

void AddSettlements(Services& services)
{
    services.db.Migrate("settlements", {Tables});
    services.functions.Add("VITTORIA_4104", FunctionRefusalsLogged<Vittoria>);
    services.functions.Add("SCONFITTA_4302", FunctionRefusalsLogged<Sconfitta>);
    services.functions.Add("ABBANDONO_4104", FunctionRefusalsLogged<Abbandono>);
    services.functions.Add("VITTORIA_ABBANDONO_TORNEO_4104", FunctionRefusalsLogged<VittoriaAbbandonoTorneo>);
    services.hooks.gameEnded.Observe(SettleLosses);
}

} // namespace zarn::server
