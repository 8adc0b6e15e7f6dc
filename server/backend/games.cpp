// The record of the games that the rooms relayed.

#include "server/backend/game_book.h"
#include "server/services.h"

namespace zarn::server {
namespace {

// Seats and events hang on their game and go with it when its row is deleted. The player of a seat
// is no foreign key, so a record can outlive the account.
constexpr char Tables[] = R"(
    CREATE TABLE games (
        table_id TEXT NOT NULL,
        game INTEGER NOT NULL,
        id_match INTEGER NOT NULL,
        variante TEXT NOT NULL,
        modalita TEXT NOT NULL,
        options TEXT NOT NULL,
        every_seat_taken INTEGER NOT NULL,
        entry_paid INTEGER NOT NULL,
        ending TEXT NOT NULL,
        leavers TEXT NOT NULL,
        dealt TEXT NOT NULL,
        ended TEXT,
        PRIMARY KEY (table_id, game));
    CREATE INDEX games_by_ending ON games (ending, ended);
    CREATE TABLE game_seats (
        table_id TEXT NOT NULL,
        game INTEGER NOT NULL,
        seat INTEGER NOT NULL,
        player TEXT NOT NULL,
        role TEXT NOT NULL,
        points INTEGER NOT NULL,
        outcome TEXT NOT NULL,
        stakes INTEGER NOT NULL,
        cash_backs INTEGER NOT NULL,
        PRIMARY KEY (table_id, game, seat),
        FOREIGN KEY (table_id, game) REFERENCES games ON DELETE CASCADE);
    CREATE INDEX game_seats_by_player ON game_seats (player, table_id);
    CREATE TABLE game_events (
        table_id TEXT NOT NULL,
        game INTEGER NOT NULL,
        number INTEGER NOT NULL,
        seat INTEGER NOT NULL,
        code INTEGER NOT NULL,
        payload TEXT NOT NULL,
        PRIMARY KEY (table_id, game, number),
        FOREIGN KEY (table_id, game) REFERENCES games ON DELETE CASCADE))";

// The bid that decides the multiplier of a tournament's points and the objectives won by a breath.
constexpr char Bids[] = "ALTER TABLE games ADD COLUMN bid INTEGER NOT NULL DEFAULT 0";

// The deals of a two-player match. Points and lifebuoys are seat lists, by seat and space-separated.
constexpr char Legs[] = R"(
    CREATE TABLE game_legs (
        table_id TEXT NOT NULL,
        game INTEGER NOT NULL,
        leg INTEGER NOT NULL,
        manche TEXT NOT NULL,
        points TEXT NOT NULL,
        ending TEXT NOT NULL,
        forfeit INTEGER NOT NULL,
        lifebuoys TEXT NOT NULL,
        PRIMARY KEY (table_id, game, leg),
        FOREIGN KEY (table_id, game) REFERENCES games ON DELETE CASCADE))";

// The members are described in the order of the columns that Read selects; a new column belongs at
// the same place in both.
struct GameRow {
    QString table;
    int game = 0;
    int idMatch = 0;
    VarianteGioco variante{};
    ModalitaGioco modalita{};
    QString options;
    bool everySeatTaken = false;
    bool entryPaid = false;
    GameEnding ending{};
    QString leavers;
    QDateTime dealt;
    // Null for as long as the game runs.
    std::optional<QDateTime> ended;
    int bid = 0;
};
BOOST_DESCRIBE_STRUCT(GameRow, (),
                      (table, game, idMatch, variante, modalita, options, everySeatTaken, entryPaid, ending, leavers,
                       dealt, ended, bid))

struct SeatRow {
    int seat = 0;
    QString player;
    TipoGiocatore role{};
    int points = 0;
    SeatOutcome outcome{};
    int stakes = 0;
    int cashBacks = 0;
};
BOOST_DESCRIBE_STRUCT(SeatRow, (), (seat, player, role, points, outcome, stakes, cashBacks))

struct LegRow {
    TipoManche manche{};
    QString points;
    GameEnding ending{};
    int forfeit = -1;
    QString lifebuoys;
};
BOOST_DESCRIBE_STRUCT(LegRow, (), (manche, points, ending, forfeit, lifebuoys))

QString JoinSeats(const std::vector<int>& values)
{
    QStringList words;
    for (const int value : values)
        words.append(QString::number(value));
    return words.join(u' ');
}

// The inverse of JoinSeats: "10 0 -3" gives 10, 0 and -3. Skipping empty parts matters for an
// empty list, whose empty text would otherwise come back as a single 0.
std::vector<int> SplitSeats(const QString& text)
{
    std::vector<int> values;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
        values.push_back(word.toInt());
    return values;
}

struct GameKey {
    QString table;
    int game = 0;
};
BOOST_DESCRIBE_STRUCT(GameKey, (), (table, game))

struct EventRow {
    int seat = 0;
    int code = 0;
    QString payload;
};
BOOST_DESCRIBE_STRUCT(EventRow, (), (seat, code, payload))

} // namespace

// The pointer leads into this record's own seats, so it lasts only as long as they stay unchanged.
// Null if the player has no seat.
const GameSeat* GameRecord::SeatOf(const QString& player) const
{
    const int seat = SeatIndexOf(player);
    return seat < 0 ? nullptr : &seats[std::size_t(seat)];
}

// The first seat that matches, or -1. An empty id finds the first seat without a player.
int GameRecord::SeatIndexOf(const QString& player) const
{
    const auto seat = std::ranges::find(seats, player, &GameSeat::player);
    return seat == seats.end() ? -1 : int(seat - seats.begin());
}

// Collects the keys first and lets Read build the records in that order. DISTINCT lists a game
// once even if the player holds several of its seats.
std::vector<GameRecord> GameBook::GamesOf(const QString& player, const QString& table) const
{
    std::vector<std::pair<QString, int>> keys;
    for (const GameKey& key : services_.db.All<GameKey>(
             "SELECT DISTINCT table_id, game FROM game_seats WHERE player = ? AND table_id = ? ORDER BY game", player,
             table))
        keys.emplace_back(key.table, key.game);
    return Read(keys);
}

// One match may cover several games. They come in ascending order, and TournamentGameOf relies on
// this when it takes the last one as the current game.
std::vector<GameRecord> GameBook::GamesOf(const QString& player, const QString& table, int idMatch) const
{
    std::vector<std::pair<QString, int>> keys;
    for (const GameKey& key : services_.db.All<GameKey>(
             "SELECT DISTINCT s.table_id, s.game FROM game_seats s JOIN games g USING (table_id, game) "
             "WHERE s.player = ? AND s.table_id = ? AND g.id_match = ? ORDER BY s.game",
             player, table, idMatch))
        keys.emplace_back(key.table, key.game);
    return Read(keys);
}

// A running game has a null end, which no comparison selects, so only finished games are found;
// one that ended exactly at `since` is included. The column is text, so the times must be stored
// in a form that sorts chronologically.
std::vector<GameRecord> GameBook::GamesEndedSince(const QString& player, const QDateTime& since) const
{
    std::vector<std::pair<QString, int>> keys;
    for (const GameKey& key : services_.db.All<GameKey>(
             "SELECT DISTINCT g.table_id, g.game FROM game_seats s JOIN games g USING (table_id, game) "
             "WHERE s.player = ? AND g.ended >= ? ORDER BY g.ended, g.table_id, g.game",
             player, since))
        keys.emplace_back(key.table, key.game);
    return Read(keys);
}

std::optional<GameRecord> GameBook::Game(const QString& table, int game) const
{
    std::vector<GameRecord> games = Read({{table, game}});
    return games.empty() ? std::nullopt : std::optional(std::move(games.front()));
}

// Puts each record together from its row, its seats and its legs, in the order of the keys. A key
// without a row is passed over, so the result may be shorter than the list of keys.
std::vector<GameRecord> GameBook::Read(const std::vector<std::pair<QString, int>>& keys) const
{
    std::vector<GameRecord> games;
    for (const auto& [table, number] : keys) {
        const auto row = services_.db.One<GameRow>(
            "SELECT table_id, game, id_match, variante, modalita, options, every_seat_taken, entry_paid, ending, "
            "leavers, dealt, ended, bid FROM games WHERE table_id = ? AND game = ?",
            table, number);
        if (!row)
            continue;
        // The reference holds through this round, as nothing else is added to `games` until the
        // next one. Options that cannot be parsed become the defaults, and a null end becomes an
        // invalid time, which Store turns back into null.
        GameRecord& game = games.emplace_back(
            GameRecord{.table = row->table,
                       .game = row->game,
                       .idMatch = row->idMatch,
                       .variante = row->variante,
                       .modalita = row->modalita,
                       .options = FromJson<OpzioniTavoloModel>(row->options).value_or(OpzioniTavoloModel{}),
                       .bid = row->bid,
                       .everySeatTaken = row->everySeatTaken,
                       .entryPaid = row->entryPaid,
                       .ending = row->ending,
                       .leavers = row->leavers.split(u' ', Qt::SkipEmptyParts),
                       .dealt = row->dealt,
                       .ended = row->ended.value_or(QDateTime())});
        // The position in the vector is the seat's number: Store writes the index, and SeatIndexOf
        // answers with it. Reading the seats in any other order would move players to other
        // places.
        for (const SeatRow& seat :
             services_.db.All<SeatRow>("SELECT seat, player, role, points, outcome, stakes, cash_backs FROM game_seats "
                                       "WHERE table_id = ? AND game = ? ORDER BY seat",
                                       table, number))
            game.seats.push_back({seat.player, seat.role, seat.points, seat.outcome, seat.stakes, seat.cashBacks});
        // Legs are numbered by position in the same way, so the number itself is not read.
        for (const LegRow& leg : services_.db.All<LegRow>(
                 "SELECT manche, points, ending, forfeit, lifebuoys FROM game_legs WHERE table_id = ? AND game = ? "
                 "ORDER BY leg",
                 table, number))
            game.legs.push_back(
                {leg.manche, SplitSeats(leg.points), leg.ending, leg.forfeit, SplitSeats(leg.lifebuoys)});
    }
    return games;
}

std::vector<std::tuple<int, int, QString>> GameBook::EventsOf(const QString& table, int game) const
{
    std::vector<std::tuple<int, int, QString>> events;
    for (const EventRow& row : services_.db.All<EventRow>(
             "SELECT seat, code, payload FROM game_events WHERE table_id = ? AND game = ? ORDER BY number", table,
             game))
        events.emplace_back(row.seat, row.code, row.payload);
    return events;
}

// Writes the whole state of a game, whether it is new or known. For a known game only the payment,
// the ending, the leavers, the end and the bid change; the rest, with the time of the deal, stays
// as first inserted.
void GameBook::Store(Call& call, const GameRecord& game)
{
    const std::optional<QDateTime> ended = game.ended.isValid() ? std::optional(game.ended) : std::nullopt;
    // An upsert, since replacing the row would take its events with it.
    call.db.Run("INSERT INTO games VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13) "
                "ON CONFLICT DO UPDATE SET entry_paid = ?8, ending = ?9, leavers = ?10, ended = ?12, bid = ?13",
                game.table, game.game, game.idMatch, game.variante, game.modalita, ToJson(game.options),
                game.everySeatTaken, game.entryPaid, game.ending, game.leavers.join(u' '), game.dealt, ended, game.bid);
    // Nothing refers to a seat's row, so it can simply be replaced. Rows beyond the end of the
    // vector are not removed: a stored game can gain seats or legs but not lose them.
    for (std::size_t seat = 0; seat < game.seats.size(); ++seat) {
        const GameSeat& record = game.seats[seat];
        call.db.Run("REPLACE INTO game_seats VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", game.table, game.game, int(seat),
                    record.player, record.role, record.points, record.outcome, record.stakes, record.cashBacks);
    }
    // A match grows here leg by leg: with two legs, row 0 is written again and row 1 is added.
    for (std::size_t leg = 0; leg < game.legs.size(); ++leg) {
        const GameLeg& record = game.legs[leg];
        call.db.Run("REPLACE INTO game_legs VALUES (?, ?, ?, ?, ?, ?, ?, ?)", game.table, game.game, int(leg),
                    record.manche, JoinSeats(record.points), record.ending, record.forfeit,
                    JoinSeats(record.lifebuoys));
    }
}

// The time of the deal is the server's, set on a copy. The game is stored before the hook runs, so
// that observers can already look it up.
void GameBook::Dealt(const GameRecord& game)
{
    services_.Transact([&](Call& call) {
        GameRecord dealt = game;
        dealt.dealt = call.now;
        Store(call, dealt);
        call.services.hooks.gameDealt.Notify(call, {dealt});
    });
}

// The game must have been stored by Dealt, since the event's row refers to it. The insert is a
// plain one: a number may occur only once in a game.
void GameBook::Relayed(const GameRecord& game, int number, int seat, const RoomEvent& event)
{
    json::object payload = event.payload;
    // Erased from a copy, so the room's own event keeps the key.
    payload.erase(EventCountKey);
    services_.Transact([&](Call& call) {
        call.db.Run("INSERT INTO game_events VALUES (?, ?, ?, ?, ?, ?)", game.table, game.game, number, seat,
                    event.code, QString::fromUtf8(SerializeJson(payload)));
    });
}

// Marks the payment alone and leaves the other columns as they are. Later calls of Store write the
// flag from the record that they get, so the room's record must carry it as well, or Progressed
// would clear it. Observers such as TakeTournamentFees run within the same call.
void GameBook::Paid(const GameRecord& game)
{
    services_.Transact([&](Call& call) {
        call.db.Run("UPDATE games SET entry_paid = 1 WHERE table_id = ? AND game = ?", game.table, game.game);
        GameRecord paid = game;
        paid.entryPaid = true;
        call.services.hooks.gamePaid.Notify(call, {paid});
    });
}

// Saves the state between the deal and the end, and notifies no hook.
void GameBook::Progressed(const GameRecord& game)
{
    services_.Transact([&](Call& call) {
        GameRecord stored = game;
        // A stored row keeps its time of dealing anyway; this value counts only if the row is
        // missing and Store inserts it.
        stored.dealt =
            call.db.One<QDateTime>("SELECT dealt FROM games WHERE table_id = ? AND game = ?", game.table, game.game)
                .value_or(call.now);
        Store(call, stored);
    });
}

void GameBook::Ended(const GameRecord& game)
{
    services_.Transact([&](Call& call) {
        GameRecord ended = game;
        // Read back for the observers, who get this record with both of its times.
        ended.dealt =
            call.db.One<QDateTime>("SELECT dealt FROM games WHERE table_id = ? AND game = ?", game.table, game.game)
                .value_or(call.now);
        ended.ended = call.now;
        Store(call, ended);
        call.services.hooks.gameEnded.Notify(call, {ended});
    });
}

void GameBook::CloseInterrupted(Call& call)
{
    // A running game has no end, so the comparison passes it over however old it is. Seats, legs
    // and events go with their game.
    call.db.Run("DELETE FROM games WHERE ended < ?", call.now.addDays(-KeptDays));
    const std::vector<GameKey> running =
        call.db.All<GameKey>("SELECT table_id, game FROM games WHERE ending = ? ORDER BY dealt", GameEnding::Running);
    // The keys are gathered before the loop, because Store changes the very column that this query
    // selects by.
    for (const GameKey& key : running) {
        std::optional<GameRecord> game = Game(key.table, key.game);
        game->ending = GameEnding::Interrupted;
        game->ended = call.now;
        // The seats are settled by whether the entry was paid: with it they count as refunded,
        // without it there is nothing to give back. The tournament fees themselves return through
        // the gameEnded hook below, in RefundCalledOffGame.
        for (GameSeat& seat : game->seats)
            seat.outcome = game->entryPaid ? SeatOutcome::Refunded : SeatOutcome::None;
        // Legs that were played to their end keep their ending; only one still under way is
        // interrupted.
        for (GameLeg& leg : game->legs) {
            if (leg.ending == GameEnding::Running)
                leg.ending = GameEnding::Interrupted;
        }
        // With the new ending stored, the next start-up no longer selects this game, so its
        // observers hear of the interruption once.
        Store(call, *game);
        call.services.hooks.gameEnded.Notify(call, {*game});
    }
}

void AddGames(Services& services)
{
    // The order matters: Bids adds its column behind the twelve of Tables, and Store inserts by
    // position, with the bid as the thirteenth value.
    services.db.Migrate("games", {Tables, Bids, Legs});
    services.rooms.Record(services.games);
}

} // namespace zarn::server
