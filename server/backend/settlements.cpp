// A table's entry is paid on the client's counters alone, so each of these functions moves a game's net result.

#include "server/backend/stakes.h"
#include "server/backend/wallet.h"
#include "server/services.h"

namespace zarn::server {
namespace {

void Settle(FunctionCall& call, const Game& game, Outcome outcome, int gems, int chips)
{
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

void Vittoria(FunctionCall& call)
{
    const Game game = GameOf(call);
    // The caller has the cash-back twice.
    const qint64 mostCashBacks = IsFivePlayer(game.variante) ? 2 : 1;
    const int gems = call.fields.Int("Gemme", 0, mostCashBacks * game.posta.CashBackGemme);
    Settle(call, game, Outcome::Win, gems, NetChipsWon(call, game, MostStakes(game.variante)));
}

void Sconfitta(FunctionCall& call)
{
    const Game game = GameOf(call);
    const int gems = call.fields.Int("Gemme", 0, game.posta.IngressoGemme);
    const int chips =
        call.fields.Int("Chips", 0, game.posta.IngresssoChips + MostStakes(game.variante) * game.posta.PostaChips);
    Settle(call, game, Outcome::Loss, -gems, -chips);
}

void Abbandono(FunctionCall& call)
{
    const Game game = GameOf(call);
    const int gems = call.fields.Int("Gemme", 0, 0);
    Settle(call, game, Outcome::WinByAbandonment, gems,
           NetChipsWon(call, game, MostStakesByAbandonment(game.variante)));
}

void VittoriaAbbandonoTorneo(FunctionCall& call)
{
    const Game game = GameOf(call);
    Settle(call, game, Outcome::WinByAbandonment, 0, call.fields.Int("Chips", 0, 0));
}

} // namespace

void AddSettlements(Services& services)
{
    services.functions.Add("VITTORIA_4104", Vittoria);
    services.functions.Add("SCONFITTA_4302", Sconfitta);
    services.functions.Add("ABBANDONO_4104", Abbandono);
    services.functions.Add("VITTORIA_ABBANDONO_TORNEO_4104", VittoriaAbbandonoTorneo);
}

} // namespace zarn::server
