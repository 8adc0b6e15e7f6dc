/*
 * Builds table options, either from fixed numbers or from a title's configuration, and writes
 * finished games directly into the database. A recorded game becomes one row for the game and one
 * for each seat, joined by table and game number.
 */
#include "support/server/recorded_games.h"

namespace zarn::test {

OpzioniTavoloModel StarterOptions()
{
    OpzioniTavoloModel options;
    options.StartAsta = 81;
    options.IngressoGemme = 10;
    options.IngressoChips = 100;
    options.CashBackGemme = 5;
    options.PostaChips = 1000;
    options.CauzioneGemme = 100;
    return options;
}

OpzioniTavoloModel ConfiguredOptions(const AppTitle& title, VarianteGioco variante, ModalitaGioco modalita)
{
    // The mode must exist for this variant, as the result is dereferenced unchecked.
    const ModalitaModel& mode = *title.FindMode(variante, modalita);
    const ImpostazioniPosta& posta = mode.Posta;
    OpzioniTavoloModel options;
    // The first bid that the mode offers; Chiama Due always opens at 60.
    if (variante == VarianteGioco::ChiamaDue)
        options.StartAsta = 60;
    else if (IsFivePlayer(variante) && !mode.StartAsta.empty())
        options.StartAsta = mode.StartAsta.front();
    options.IngressoGemme = posta.IngressoGemme;
    options.IngressoChips = posta.IngresssoChips;
    options.PostaChips = posta.PostaChips;
    options.CauzioneGemme = posta.CauzioneGemme;
    options.CashBackGemme = posta.CashBackGemme;
    return options;
}

void RecordGame(server::Database& db, const server::GameRecord& game)
{
    // This is the real time, not a test's virtual clock, and it fills both time columns.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // One transaction, so that a running server never sees a game without its seats.
    db.Transaction([&] {
        // No columns are named, so the values must follow the order of the table's definition.
        db.Run("INSERT INTO games VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", game.table, game.game, game.idMatch,
               game.variante, game.modalita, ToJson(game.options), game.everySeatTaken, game.entryPaid, game.ending,
               game.leavers.join(u' '), now, now, game.bid);
        for (std::size_t seat = 0; seat < game.seats.size(); ++seat) {
            const server::GameSeat& record = game.seats[seat];
            db.Run("INSERT INTO game_seats VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", game.table, game.game, int(seat),
                   record.player, record.role, record.points, record.outcome, record.stakes, record.cashBacks);
        }
    });
}

} // namespace zarn::test
