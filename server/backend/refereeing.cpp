#include "server/backend/refereeing.h"

#include "server/services.h"

namespace zarn::server {
namespace {

/// A settlement made, which a repeat must match in its function and amounts.
struct Settled {
    QString function;
    int gems = 0;
    int chips = 0;
};
BOOST_DESCRIBE_STRUCT(Settled, (), (function, gems, chips))

} // namespace

void RequireRefereed(const Call&, bool valid, const QString&, const QString& message)
{
    RequireAllowed(valid, message);
}

std::vector<GameRecord> EndedGamesOf(const Call& call, const QString& player, const Game& game)
{
    // A two-player client that is not the master sends the same match number for every match: the record alone tells
    // them apart, and the latest comes first.
    const bool duel = !IsFivePlayer(game.variante);
    std::vector<GameRecord> games = duel ? call.services.ledger->GamesOf(player, game.table)
                                         : call.services.ledger->GamesOf(player, game.table, game.match);
    std::erase_if(games, [&](const GameRecord& record) {
        return record.variante != game.variante || record.modalita != game.modalita ||
               record.ending == GameEnding::Running;
    });
    if (duel)
        std::ranges::reverse(games);
    return games;
}

std::optional<GameRecord> ClaimOnce(FunctionCall& call, const QString& table, const std::vector<GameRecord>& games,
                                    const QString& kind, const Claim& claim, const Owed& owed,
                                    const std::function<int(const GameRecord&)>& seatOf)
{
    QString refusal = "PARTITA NON TROVATA";
    bool repeat = false;
    for (const GameRecord& game : games) {
        const int seat = seatOf(game);
        if (seat < 0)
            continue;
        const auto settled = call.db.One<Settled>(
            "SELECT function, gems, chips FROM game_settlements WHERE table_id = ? AND game = ? AND seat = ? AND "
            "kind = ?",
            game.table, game.game, seat, kind);
        if (settled) {
            repeat =
                repeat || (settled->function == call.request.Name && Claim{settled->gems, settled->chips} == claim);
            refusal = "PARTITA GIÀ SALDATA";
            continue;
        }
        if (!HasConfiguredStakes(call.title, game)) {
            refusal = "IMPORTO NON VALIDO";
            continue;
        }
        const std::optional<Claim> due = owed(game, seat);
        if (!due) {
            refusal = "ESITO NON VALIDO";
            continue;
        }
        if (*due != claim) {
            refusal = "IMPORTO NON VALIDO";
            continue;
        }
        call.db.Run("INSERT INTO game_settlements VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", game.table, game.game, seat,
                    kind, call.request.Name, call.player, claim.gems, claim.chips, call.now);
        return game;
    }
    // A client that did not hear the first reply asks again, and hears the same.
    if (repeat)
        return std::nullopt;
    RequireRefereed(call, false, table, refusal);
    return std::nullopt;
}

bool HasConfiguredStakes(const AppTitle& title, const GameRecord& game)
{
    const ModalitaModel* mode = title.FindMode(game.variante, game.modalita);
    if (!mode)
        return false;
    const ImpostazioniPosta& posta = mode->Posta;
    const OpzioniTavoloModel& options = game.options;
    // At five players the opening bid sets how many stakes a game moves; the two-player game has no auction.
    return std::tuple(options.IngressoGemme, options.IngressoChips, options.PostaChips, options.CauzioneGemme,
                      options.CashBackGemme) == std::tuple(posta.IngressoGemme, posta.IngresssoChips, posta.PostaChips,
                                                           posta.CauzioneGemme, posta.CashBackGemme) &&
           (!IsFivePlayer(game.variante) || HasConfiguredStartBid(title, game));
}

bool HasConfiguredStartBid(const AppTitle& title, const GameRecord& game)
{
    const ModalitaModel* mode = title.FindMode(game.variante, game.modalita);
    const int startAsta = game.options.StartAsta;
    // A Chiama Due table opens at 60, or at 61 in the individual tournament, whatever its mode lists.
    const bool chiamaDue = game.variante == VarianteGioco::ChiamaDue && (startAsta == 60 || startAsta == 61);
    return mode && (chiamaDue || std::ranges::find(mode->StartAsta, startAsta) != mode->StartAsta.end());
}

int StakesChips(int postaChips, int stakes)
{
    return Saturated(qint64(postaChips) * stakes);
}

} // namespace zarn::server
