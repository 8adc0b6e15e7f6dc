/*
 * Compares each seat's manche on the day's board with the points recomputed from the server's own
 * ledger and tables. Before the last game the manche must be open and off the board; once that
 * game has ended, it must be closed and on the board at exactly the recomputed sum. Tables of
 * other modes pass unchecked.
 */
#include "sim/manches.h"

#include "core/records/boards.h"
#include "server/services.h"

namespace zarn::tools {

QStringList CheckManches(test::SimulatedTable& table, std::map<QString, int>& tally)
{
    if (table.settings.Modalita != ModalitaGioco::TorneoTeam)
        return {};
    server::Services& server = table.world.server.Get();
    const VarianteGioco variante = table.settings.Variante;
    const VarianteTorneoTeamDataModel& torneo = *server.config.Title().TorneoTeam.Find(variante);
    QStringList violations;
    for (int seat = 0; seat < std::ssize(table.players); ++seat) {
        const QString id = table.players[std::size_t(seat)]->Id();
        // Every game of this world's players is one of this sitting's, and they paid one manche before the first.
        const std::vector<server::GameRecord> games =
            server.ledger->GamesEndedSince(id, QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
        // A game suspended by a dropped seat is given back to all the others.
        const auto begun = [&](const server::GameRecord& game) {
            // If seat 2's drop suspends a game, it counts towards seat 2's manche but not towards
            // the others'.
            const bool dropped = game.SeatOf(id)->outcome == server::SeatOutcome::Left;
            return game.entryPaid && game.ending != server::GameEnding::Refund &&
                   (game.ending != server::GameEnding::Suspended || dropped);
        };
        const auto count = std::ranges::count_if(games, begun);
        const auto board = server.db.One<qint64>(
            "SELECT value FROM scores JOIN boards ON boards.id = scores.board WHERE boards.name = ? AND player = ?",
            BoardName::DailyManche(variante), id);
        // A row here means that the manche is still running.
        const bool open =
            server.db.Exists("SELECT 1 FROM paid_manches WHERE player = ? AND variante = ?", id, variante);
        // Nor is a manche cut short after a lucky start.
        if (count < torneo.MaxPartite && (board || !open))
            violations.append(QString("seat %1's manche is on the day's board at %2 after %3 of its %4 games")
                                  .arg(seat)
                                  .arg(board.value_or(0))
                                  .arg(count)
                                  .arg(torneo.MaxPartite));
        // The last record must itself count. Otherwise a refunded game after the final one would
        // leave the count at its maximum, and the same manche would be tallied again.
        if (count != torneo.MaxPartite || !begun(games.back()))
            continue;
        qint64 points = 0;
        for (const server::GameRecord& game : games) {
            // A game without a row for this manche adds nothing to the sum.
            if (!server.db.Exists("SELECT 1 FROM manche_games WHERE player = ? AND table_id = ? AND game = ?", id,
                                  game.table, game.game))
                continue;
            const server::GameSeat& own = *game.SeatOf(id);
            // Leaving costs the fixed penalty, whatever the stakes. Otherwise a PostaChips of 50
            // with stakes of -2 gives -100; the cast comes first, so the product is computed in 64
            // bits.
            points += own.outcome == server::SeatOutcome::Left ? -qint64(torneo.PenaleAbbandono)
                                                               : qint64(game.options.PostaChips) * own.stakes;
        }
        ++tally["manches ended"];
        // Adds 0 when the table has no hostile seat, since an empty optional equals no seat.
        tally["manches withheld by their client"] += table.hostile == seat;
        // A missing board entry differs from any sum, even 0, so a manche that never reached the
        // board is reported too.
        if (open || board != points)
            violations.append(QString("seat %1's manche of %2 games is on the day's board at %3, not at the %4 of "
                                      "the server's record")
                                  .arg(seat)
                                  .arg(torneo.MaxPartite)
                                  .arg(board ? QString::number(*board) : "nothing")
                                  .arg(points));
    }
    return violations;
}

} // namespace zarn::tools
