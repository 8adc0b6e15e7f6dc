#pragma once

// The games that the room service relayed, as it refereed them. The backend and the web API pay, charge and count from
// these records and never from what a client says about its own game.

#include "core/records/room_records.h"
#include "rules/duel/briscola_score.h"

namespace zarn::server {

/// How a game ended, as the server's replay of its events found it.
enum class GameEnding {
    /// Dealt and not over yet.
    Running,
    /// The last trick was taken, or the caller went out of points or laid his cards down.
    Result,
    /// Every seat asked for the lifebuoy, or a moderator called it off: each seat gets its entry back.
    Refund,
    /// A seat left for good after every entry was paid: the others win by abandonment, the leaver pays.
    Abandonment,
    /// A seat left before the entries were paid: nobody pays and nobody is paid.
    Suspended,
    /// The server stopped while it was running; the next start refunds it.
    Interrupted
};
BOOST_DESCRIBE_ENUM(GameEnding, Running, Result, Refund, Abandonment, Suspended, Interrupted)

/// What one seat's game came to.
enum class SeatOutcome { None, Won, Lost, WonByAbandonment, Left, Refunded, Drawn };
BOOST_DESCRIBE_ENUM(SeatOutcome, None, Won, Lost, WonByAbandonment, Left, Refunded, Drawn)

struct GameSeat {
    /// The player id of the account dealt into this seat.
    QString player;
    TipoGiocatore role = TipoGiocatore::None;
    /// The card points in the seat's pile at the end.
    int points = 0;
    SeatOutcome outcome = SeatOutcome::None;
    /// The stakes that the seat wins (positive) or loses (negative): the table's PostaChips times this.
    int stakes = 0;
    /// The seat's gems of cash-back: the table's CashBackGemme times this.
    int cashBacks = 0;
};

/// One deal of a two-player match: a single deal, or either of its two legs.
struct GameLeg {
    TipoManche manche = TipoManche::Veloce;
    /// By seat, the points in its pile at the end of the deal, the first leg's included.
    std::vector<int> points;
    /// Running until the deal ends; Result after its last trick or a forfeit.
    GameEnding ending = GameEnding::Running;
    /// The seat that forfeited during this deal or after it, or -1.
    int forfeit = -1;
    /// The seats whose lifebuoy stood when the deal ended.
    std::vector<int> lifebuoys;

    bool operator==(const GameLeg&) const = default;
};

/// One game of one table. For the two-player game, one match: a single deal, or two legs.
struct GameRecord {
    /// The room's name.
    QString table;
    /// From 1, in the order dealt at that table.
    int game = 0;
    /// The table's published match number at the deal, which the clients send with their calls.
    int idMatch = 0;
    VarianteGioco variante = VarianteGioco::Classica;
    ModalitaGioco modalita = ModalitaGioco::Starter;
    /// The table's options as they stood at the deal.
    OpzioniTavoloModel options;
    /// The bid that stood when the game ended; 0 before the auction's end and in the two-player game.
    int bid = 0;
    /// By seat, as the clients number them.
    std::vector<GameSeat> seats;
    /// Every seat of the table was taken by a distinct account.
    bool everySeatTaken = false;
    /// The auction opened, so every client has paid its entry.
    bool entryPaid = false;
    GameEnding ending = GameEnding::Running;
    /// Who left, in order; the first of them after the entries were paid is the one charged.
    QStringList leavers;
    QDateTime dealt;
    /// Null while running.
    QDateTime ended;
    /// Of a two-player match, in the order dealt.
    std::vector<GameLeg> legs;

    /// Null when the account was not dealt in.
    const GameSeat* SeatOf(const QString& player) const;
    int SeatIndexOf(const QString& player) const;
};

/// How the backend and the web API ask about the recorded games.
///
/// It guarantees: a record exists from the moment the room relays the deal, before any client has applied it; the
/// accounts in its seats, its variant, mode and options never change after that; its ending, outcomes and points are
/// set once, when the room relays the event or departure that ends it, before any client can settle it, and are final;
/// a game that was running when the server stopped is answered as Interrupted from the next start on, and ends once;
/// records last at least `KeptDays` after their end, also across restarts. A two-player match is one record, whose
/// seats hold its totals and outcomes, with a leg for each of its deals.
/// The hooks GameDealt and GameEnded (server/common/hooks.h) tell of each deal and each end as it happens.
class GameLedger {
public:
    static constexpr int KeptDays = 30;

    virtual ~GameLedger() = default;

    /// The games at that table into which the player was dealt, oldest first.
    virtual std::vector<GameRecord> GamesOf(const QString& player, const QString& table) const = 0;
    /// Those of them that were dealt under that match number.
    virtual std::vector<GameRecord> GamesOf(const QString& player, const QString& table, int idMatch) const = 0;
    /// The player's games that ended at or after `since`, at any table, oldest first.
    virtual std::vector<GameRecord> GamesEndedSince(const QString& player, const QDateTime& since) const = 0;
    virtual std::optional<GameRecord> Game(const QString& table, int game) const = 0;
};

} // namespace zarn::server
