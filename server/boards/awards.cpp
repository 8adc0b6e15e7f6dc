// The prizes of the periods that have ended, and the roll of honour that their medals add up to.

#include "server/backend/player_data.h"
#include "server/boards/leaderboards.h"
#include "server/services.h"
#include "server/webapi/rewards.h"
#include "server/webapi/teams.h"

namespace zarn::server {
namespace {

/// Looking often, instead of waiting for midnight, also copes with a clock that is set and a machine that sleeps.
constexpr double SecondsBetweenLooks = 60;
constexpr int RollOfHonourLength = 100;

// A team keeps the name under which it won; a player is shown under his present one.
constexpr char Tables[] = R"(
    CREATE TABLE honours (
        id INTEGER PRIMARY KEY,
        year INTEGER NOT NULL,
        variante TEXT NOT NULL,
        kind TEXT NOT NULL,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        team_name TEXT,
        medals INTEGER NOT NULL,
        UNIQUE (player, year, variante, kind));
    CREATE INDEX honours_by_rank ON honours (year, variante, kind, medals DESC))";

// A gift or a pass is something that the operators hand over themselves.
constexpr char HandOvers[] = R"(
    CREATE TABLE prizes_to_hand_over (
        id INTEGER PRIMARY KEY,
        time TEXT NOT NULL,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        position TEXT NOT NULL,
        board TEXT NOT NULL,
        prize TEXT NOT NULL,
        handed_over INTEGER NOT NULL DEFAULT 0))";

// The fields follow the columns that ListPrizes selects; name is the winner's display name at the
// time of listing, not of winning.
struct WaitingPrize {
    int id = 0;
    QString time;
    QString player;
    QString name;
    QString position;
    QString board;
    QString prize;
};
BOOST_DESCRIBE_STRUCT(WaitingPrize, (), (id, time, player, name, position, board, prize))

/// One position of a board that has ended.
struct Award {
    Board board;
    int year;
    // Counted from 0, as in the standings, so it is also the index into the board's prizes;
    // TitleOf adds one for the reader.
    int position;
    PrizeTable prize;

    bool HasMedal() const { return prize.MedagliaOro || prize.MedagliaArgento || prize.MedagliaBronzo; }

    /// Silver and bronze stop at 99, or they would count as the better metal.
    int AddedTo(int packed) const
    {
        // Gold counts 10000, silver 100 and bronze 1, so comparing two packed numbers compares
        // golds first. For example, 2 golds, 3 silvers and 99 bronzes make 20399: another gold
        // gives 30399, while another bronze leaves 20399.
        const Medaglie had = Medaglie::Unpack(packed);
        return (had.Ori + prize.MedagliaOro) * 10000 + std::min(99, had.Argenti + prize.MedagliaArgento) * 100 +
               std::min(99, had.Bronzi + prize.MedagliaBronzo);
    }
};

// The list has one entry for each prized position, best first, and is empty for a plain board.
// Only the weekly chips prizes depend on the mode.
std::vector<PrizeTable> PrizesOf(const AppTitle& title, const Board& board)
{
    switch (board.kind) {
    case BoardKind::Chips:
        return ChipsPrizes(title, board.variante,
                           board.period == Period::Weekly ? board.modalita : ModalitaGioco::Null);
    case BoardKind::Tournament:
        return TournamentPrizes(title, board.variante, *board.period);
    case BoardKind::Teams:
        return TeamPrizes(title, board.variante);
    case BoardKind::Plain:
        break;
    }
    return {};
}

void AddHonour(Call& call, const Award& award, const QString& player, const std::optional<QString>& teamName)
{
    // A team name marks the honour as the team's. The two kinds have separate rows, so a founder's
    // personal medals and his team's do not add up together.
    const QString kind = teamName ? "TEAM" : "GIOCATORI";
    const auto had = call.db.One<int>("SELECT medals FROM honours WHERE player = ? AND year = ? AND variante = ? "
                                      "AND kind = ?",
                                      player, award.year, award.board.variante, kind);
    // The unique key makes this replace the old row under a new, higher id. Among equal totals,
    // GetClassifica therefore puts first whoever reached his total earlier. A team's row takes the
    // name of its latest win.
    call.db.Run("REPLACE INTO honours VALUES (NULL, ?, ?, ?, ?, ?, ?)", award.year, award.board.variante, kind, player,
                teamName, award.AddedTo(had.value_or(0)));
}

void GiveMedals(Call& call, const Award& award, const QString& player)
{
    // The medal is added twice over: to the count of the board's own mode and to the one kept
    // under Null.
    for (const ModalitaGioco modalita : {award.board.modalita, ModalitaGioco::Null}) {
        const QString name = BoardName::Medals(award.board.variante, modalita);
        const int medals = award.AddedTo(ScoreOf(call, name, player).value_or(0));
        // The score and the statistic are written with the same number, so that the medal board
        // and the player's own data agree.
        SetScore(call, name, player, medals);
        WriteStatistic(call.db, player, {name, medals});
    }
    AddHonour(call, award, player, std::nullopt);
}

QString TitleOf(const Award& award)
{
    // Any period other than weekly or monthly is called a season. Position 0 of a weekly board
    // gives "1° posto della settimana".
    const QString period = award.board.period == Period::Weekly    ? "della settimana"
                           : award.board.period == Period::Monthly ? "del mese"
                                                                   : "della stagione";
    return QString("%1° posto %2").arg(award.position + 1).arg(period);
}

QString DescriptionOf(const Award& award)
{
    return "Classifica " + NameOf(award.board.variante) + ' ' + NameOf(award.board.modalita);
}

void HandOver(Call& call, const Award& award, const QString& player, const QString& prize)
{
    // The row starts with handed_over at its default of 0, which is what makes ListPrizes show it.
    call.db.Run("INSERT INTO prizes_to_hand_over (time, player, position, board, prize) VALUES (?, ?, ?, ?, ?)",
                call.now, player, TitleOf(award), DescriptionOf(award), prize);
}

/// The player has the medals and the passes, and one of `shares` equal parts of the amounts.
void Give(Call& call, const Award& award, const QString& player, int shares = 1)
{
    const QString title = TitleOf(award);
    const QString description = DescriptionOf(award);
    // The division drops the remainder: 500 gems among 3 members give 166 to each, and the last 2
    // go to nobody. The caller must pass at least 1 share.
    GiveReward(call, player, {title, description, EnumTipoPremio::Gemme, award.prize.Gemme / shares});
    GiveReward(call, player, {title, description, EnumTipoPremio::Chips, award.prize.Chips / shares});
    if (award.prize.GoldenPass)
        HandOver(call, award, player, "GOLDEN PASS");
    if (award.prize.SilverPass)
        HandOver(call, award, player, "SILVER PASS");
    if (award.HasMedal())
        GiveMedals(call, award, player);
}

/// A team's gift goes to its founder.
void GiveToTeam(Call& call, const Award& award, const QString& founder)
{
    const auto team = TeamOf(call.db, founder);
    // The board lists a team by its founder. If he has no team now, or is in one that someone else
    // founded, nothing is given for this position.
    if (!team || team->Fondatore_PlayFabId != founder)
        return;
    AddHonour(call, award, founder, team->TeamName);
    const std::vector<QString> members = MembersOf(call.db, founder);
    // The gems and chips are divided by the number of members, while medals and passes go to each
    // in full. Without members the loop does not run, so there is no division by zero.
    for (const QString& member : members)
        Give(call, award, member, int(members.size()));
    if (!award.prize.Regalo.isEmpty())
        HandOver(call, award, founder, award.prize.Regalo);
}

void GiveToPlayer(Call& call, const Award& award, const QString& player)
{
    Give(call, award, player);
    if (!award.prize.Regalo.isEmpty())
        HandOver(call, award, player, award.prize.Regalo);
}

void AwardEndedBoards(Call& call)
{
    for (const auto& [name, version] : TakeEndedBoards(call)) {
        const Board& board = BoardNamed(name);
        const std::vector<PrizeTable> prizes = PrizesOf(call.title, board);
        // The version is a Julian day within the period. A week that runs over New Year counts for
        // the year in which it ends.
        const int year = PeriodAround(*board.period, QDate::fromJulianDay(version)).last.year();
        // Only as many entries are asked for as there are prizes, from position 0, so that each
        // position has its prize in the list. A board without prizes asks for none.
        for (const LeaderboardEntry& entry : Standings(call.db, name, version, 0, int(prizes.size()))) {
            const Award award{board, year, entry.Position, prizes[entry.Position]};
            if (board.kind == BoardKind::Teams)
                GiveToTeam(call, award, entry.PlayFabId);
            else
                GiveToPlayer(call, award, entry.PlayFabId);
        }
    }
}

/// The first look, at the start, awards whatever ended while the server was down.
void LookForEndedBoards(Services& services, double delay)
{
    services.After(delay, [&services] {
        // The next look is scheduled before the work, so that a failure in this one does not end
        // the series. The timer holds services by reference, which must therefore outlive it.
        LookForEndedBoards(services, SecondsBetweenLooks);
        try {
            // Taking the ended boards and giving their prizes share one transaction. If a prize
            // fails, the boards are not left marked as taken with only some winners paid, and the
            // next look can start over.
            services.Transact(AwardEndedBoards);
        } catch (const std::exception& error) {
            qWarning("The prizes could not be awarded, and will be tried again: %s", error.what());
        }
    });
}

std::vector<MedagliereDB> GetClassifica(Call& call)
{
    // A team's row shows its stored name, a player's row his current display name, and a player
    // without one an empty text. Equal medals are ordered by id, lowest first.
    return call.db.All<MedagliereDB>(
        "SELECT honours.id, year, player, coalesce(team_name, display_name, ''), variante, medals "
        "FROM honours JOIN players ON players.id = player WHERE year = ? AND variante = ? AND kind = ? "
        "ORDER BY medals DESC, honours.id LIMIT ?",
        call.fields.Int("ANNO"), call.fields.Enum<VarianteGioco>("VARIANTE"), call.fields.Text("TIPO"),
        RollOfHonourLength);
}

/// As JSON, so that nothing a player wrote can act on the operator's terminal.
QString ListPrizes(Call& call)
{
    QStringList lines;
    for (const WaitingPrize& prize : call.db.All<WaitingPrize>(
             "SELECT prizes_to_hand_over.id, time, player, ifnull(display_name, ''), position, board, prize "
             "FROM prizes_to_hand_over JOIN players ON players.id = player WHERE NOT handed_over "
             "ORDER BY prizes_to_hand_over.id"))
        lines << ToJson(prize);
    return lines.isEmpty() ? "No prize is waiting" : lines.join(u'\n');
}

QString HandedOver(Call& call)
{
    // The condition on handed_over makes a second call for the same prize change no row, so it is
    // refused just like an unknown id.
    const int handed = call.db.Run("UPDATE prizes_to_hand_over SET handed_over = 1 WHERE id = ? AND NOT handed_over",
                                   call.fields.Int("PRIZE"));
    Require(handed == 1, "No such prize is waiting");
    return "The prize has been handed over";
}

} // namespace

void AddAwards(Services& services)
{
    services.db.Migrate("awards", {Tables, HandOvers});
    services.admin.Add("prizes", "Lists the gifts and passes that have been won and wait to be handed over.",
                       ListPrizes);
    services.admin.Add("hand-over PRIZE", "Notes that a gift or a pass has reached its winner.", HandedOver);
    services.routes.Post("/ZARN/Api/Albo/GetClassifica.php", GetClassifica);
    // Comes after the migration, because the first look already writes to these tables.
    LookForEndedBoards(services, 0);
}

} // namespace zarn::server
