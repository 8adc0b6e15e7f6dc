/*
 * Keeps players' scores on named boards in two tables and answers the requests that read them. A
 * name is looked up in a fixed map for its period, the period and a day give the version, and name
 * and version give the id that scores hang on. Scores are written in SetScoreOn, which adds the
 * version's row along with its first score, so no version is set up beforehand. Both ranking
 * requests go through Asked and then Standings. Rank is by value and then by id, and the position
 * count and the page query must agree on that.
 */
#include "server/boards/leaderboards.h"

#include "server/services.h"

namespace zarn::server {
namespace {

constexpr int MaxEntries = 100;
/// A game that begins before midnight counts for its own day, and is over well within this.
constexpr qint64 SecondsForLateGames = 2 * 3600;

// A score's id grows with every write, so the index by rank holds the whole order.
constexpr char Tables[] = R"(
    CREATE TABLE boards (
        id INTEGER PRIMARY KEY,
        name TEXT NOT NULL,
        version INTEGER NOT NULL,
        open_until INTEGER,
        UNIQUE (name, version));
    CREATE INDEX open_boards ON boards (open_until) WHERE open_until IS NOT NULL;
    CREATE TABLE scores (
        id INTEGER PRIMARY KEY,
        board INTEGER NOT NULL REFERENCES boards,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        value INTEGER NOT NULL,
        UNIQUE (player, board));
    CREATE INDEX scores_by_rank ON scores (board, value DESC))";

struct Ranked {
    QString player;
    QString name;
    QString avatar;
    int value = 0;
};
BOOST_DESCRIBE_STRUCT(Ranked, (), (player, name, avatar, value))

std::map<QString, Board> AllBoards()
{
    using namespace BoardName;
    // BoardNamed refuses a name that is not put in here. Ordinary play also scores on the Points
    // board of ModalitaGioco::Null, so that member has to be among those looped over.
    std::map<QString, Board> boards{{Wins, {}}, {WeeklyWins, {Period::Weekly}}};
    for (const VarianteGioco variante : FivePlayerVariants) {
        for (const auto& [modalita, name] : EnumMembers<ModalitaGioco>()) {
            boards[Points(variante, modalita)] = {};
            boards[Medals(variante, modalita)] = {};
        }
        for (const ModalitaGioco modalita : AllModes)
            boards[Tokens(variante, modalita)] = {};
        for (const ModalitaGioco modalita : ChipsBoardModes) {
            boards[WeeklyChips(variante, modalita)] = {Period::Weekly, BoardKind::Chips, variante, modalita};
            boards[MonthlyChips(variante, modalita)] = {Period::Monthly, BoardKind::Chips, variante, modalita};
        }
        for (const auto& [period, name] : EnumMembers<Period>())
            boards[Tournament(variante, period)] = {period, BoardKind::Tournament, variante, ModalitaGioco::Torneo};
        boards[DailyManche(variante)] = {Period::Daily};
        boards[WeeklyManches(variante)] = {Period::Weekly};
        boards[WeeklyTeams(variante)] = {Period::Weekly, BoardKind::Teams, variante, ModalitaGioco::TorneoTeam};
    }
    return boards;
}

int VersionOn(const QString& board, QDate day)
{
    // For a weekly board, Wednesday 2460446 gives its Monday, 2460444. A board without a period
    // stays at version 0 on every day.
    const std::optional<Period> period = BoardNamed(board).period;
    return period ? DayNumber(PeriodAround(*period, day).first) : 0;
}

int PreviousVersion(const Call& call, const QString& board)
{
    // The day before the current version's first day lies in the period before: from Monday
    // 2460444 it is Sunday 2460443, whose week began on 2460437. Without a period the answer is 0
    // again.
    return VersionOn(board, QDate::fromJulianDay(VersionOn(board, call.now.date()) - 1));
}

/// 0, which has no scores, for a version that nobody has played in.
int BoardId(Database& db, const QString& board, int version)
{
    return db.One<int>("SELECT id FROM boards WHERE name = ? AND version = ?", board, version).value_or(0);
}

int BoardIdOn(const Call& call, const QString& board, QDate day)
{
    return BoardId(call.db, board, VersionOn(board, day));
}

int CurrentBoardId(const Call& call, const QString& board)
{
    return BoardIdOn(call, board, call.now.date());
}

/// The board and the version that a request asks for.
template <class Request>
std::pair<QString, int> Asked(const Call& call, const Request& request)
{
    Require(request.MaxResultsCount > 0 && request.MaxResultsCount <= MaxEntries, "MAXRESULTSCOUNT FUORI INTERVALLO");
    if (request.StatisticName == BoardName::LastWeeksWins)
        return {BoardName::WeeklyWins, PreviousVersion(call, BoardName::WeeklyWins)};
    // The argument of value_or is worked out even when a version is given, so an unknown name is
    // refused either way.
    return {request.StatisticName, request.Version.value_or(VersionOn(request.StatisticName, call.now.date()))};
}

LeaderboardReply OnGetLeaderboard(Call& call, const GetLeaderboard& request)
{
    const auto [board, version] = Asked(call, request);
    return {Standings(call.db, board, version, 0, request.MaxResultsCount)};
}

LeaderboardReply OnGetAroundPlayer(Call& call, const GetLeaderboardAroundPlayer& request)
{
    const auto [board, version] = Asked(call, request);
    // Counts from 0: the higher values, then the equal ones with a lower id. With 50, 40, 40 the
    // later 40 is at 1 + 1 = 2.
    const auto position =
        call.db.One<int>("SELECT (SELECT count(*) FROM scores WHERE board = own.board AND value > own.value) + "
                         "(SELECT count(*) FROM scores WHERE board = own.board AND value = own.value AND id < own.id) "
                         "FROM scores own WHERE player = ? AND board = ?",
                         call.player, BoardId(call.db, board, version));
    if (!position)
        return {};
    const int count = request.MaxResultsCount;
    // Puts the player mid-page: position 10 with count 5 starts at 8. Near the top the page starts
    // at 0 instead of a negative offset.
    return {Standings(call.db, board, version, std::max(0, *position - count / 2), count)};
}

VersionsReply OnGetVersions(Call& call, const GetStatisticVersions& request)
{
    const QString& board = request.StatisticName;
    if (!BoardNamed(board).period)
        return {{0}};
    return {{PreviousVersion(call, board), VersionOn(board, call.now.date())}};
}

} // namespace

const Board& BoardNamed(const QString& name)
{
    // Built on the first call and not changed after, so the references handed out stay valid.
    static const std::map<QString, Board> boards = AllBoards();
    const auto board = boards.find(name);
    if (board == boards.end())
        Refuse(BackendErrorCode::NotFound, "CLASSIFICA NON TROVATA");
    return board->second;
}

std::optional<int> ScoreOf(const Call& call, const QString& board, const QString& player)
{
    return call.db.One<int>("SELECT value FROM scores WHERE player = ? AND board = ?", player,
                            CurrentBoardId(call, board));
}

void SetScore(Call& call, const QString& board, const QString& player, int value)
{
    SetScoreOn(call, board, player, value, call.now.date());
}

void SetScoreOn(Call& call, const QString& board, const QString& player, int value, QDate day)
{
    const auto had = call.db.One<int>("SELECT value FROM scores WHERE player = ? AND board = ?", player,
                                      BoardIdOn(call, board, day));
    // Writing the same value again would give the row a new id and drop the player behind others
    // with that value. A player without a score never matches here, so a first score of 0 is
    // stored.
    if (had == value)
        return;
    std::optional<int> lastDay;
    if (const std::optional<Period> period = BoardNamed(board).period)
        lastDay = DayNumber(PeriodAround(*period, day).last);
    // An existing version keeps its row and its open_until, so a late score does not reopen a
    // board that TakeEndedBoards has already given out.
    call.db.Run("INSERT OR IGNORE INTO boards VALUES (NULL, ?, ?, ?)", board, VersionOn(board, day), lastDay);
    // The UNIQUE pair of player and board makes this remove the player's old row, leaving one
    // score for each version.
    call.db.Run("REPLACE INTO scores VALUES (NULL, ?, ?, ?)", BoardIdOn(call, board, day), player, value);
}

void AddScore(Call& call, const QString& board, const QString& player, qint64 change)
{
    // The sum is made in 64 bits and narrowed only afterwards. A missing score counts as 0.
    SetScore(call, board, player, Saturated(ScoreOf(call, board, player).value_or(0) + change));
}

void RemoveScore(Call& call, const QString& board, const QString& player)
{
    call.db.Run("DELETE FROM scores WHERE player = ? AND board = ?", player, CurrentBoardId(call, board));
}

std::vector<EndedBoard> TakeEndedBoards(Call& call)
{
    // A board whose last day is Monday is held back until Tuesday 02:00, when two hours earlier is
    // no longer Monday. Clearing open_until in the same statement gives each version out once, and
    // the NULL of boards without a period never matches.
    return call.db.All<EndedBoard>("UPDATE boards SET open_until = NULL WHERE open_until < ? RETURNING name, version",
                                   DayNumber(call.now.addSecs(-SecondsForLateGames).date()));
}

std::vector<LeaderboardEntry> Standings(Database& db, const QString& board, int version, int first, int count)
{
    // The inner query steps over the better scores in the index alone.
    const auto rows = db.All<Ranked>("SELECT player, ifnull(display_name, ''), avatar, value "
                                     "FROM scores JOIN players ON players.id = player WHERE scores.id IN "
                                     "(SELECT id FROM scores WHERE board = ? ORDER BY value DESC, id LIMIT ? OFFSET ?) "
                                     "ORDER BY value DESC, scores.id",
                                     BoardId(db, board, version), count, first);
    // The outer query sorts again because IN keeps no order, so positions can simply count up from
    // `first`.
    std::vector<LeaderboardEntry> entries;
    for (const Ranked& row : rows)
        entries.push_back({row.player, row.name, row.avatar, row.value, first++});
    return entries;
}

void AddLeaderboards(Services& services)
{
    services.db.Migrate("leaderboards", {Tables});
    services.routes.Operation(OnGetLeaderboard);
    services.routes.Operation(OnGetAroundPlayer);
    services.routes.Operation(OnGetVersions);
}

} // namespace zarn::server
