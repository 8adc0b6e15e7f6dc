/*
 * Feeds finished games to a test server and checks the leaderboards, the awards at the end of a
 * week or month, and the team tournament. Ordinary games go in through Win, tournament games
 * through PlayTeamGame or LeaveTeamGame, and both draw their numbers from one counter. A
 * tournament game counts towards a manche, a paid run of a set number of games, so PayManche comes
 * before play. The points reach the boards when the last game of the manche ends, and Publish then
 * has to agree with them. JumpTo moves the clock past the end of a period so that its awards are
 * made.
 */
#include "core/records/rewards.h"
#include "server/boards/leaderboards.h"
#include "server_fixture.h"

#include <QElapsedTimer>

namespace zarn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Monte's Starter without entry, deposit or cash-back, so that a win of n stakes adds n thousand chips to the boards.
constexpr int StakeChips = 1000;

// The title data is edited for the tests, so expected scores follow from the stakes set here and
// not from the configured ones.
struct Boards : ServerFixture {
    // The players below are members with initialisers, so they have signed up before this body
    // edits the title data.
    Boards()
    {
        server.EditTitleData("04302_IMPOSTAZIONI_MODALITA_MONTE", [](json::value& modes) {
            for (json::value& mode : modes.at("Lista").as_array()) {
                if (mode.at("Modalita") == "Starter")
                    mode.at("Posta") = {{"IngressoGemme", 0},       {"IngresssoChips", 0}, {"CashBackGemme", 0},
                                        {"PostaChips", StakeChips}, {"CauzioneGemme", 0},  {"PremioGemme", 50},
                                        {"PremioPartite", 20}};
            }
        });
        // A manche is over after one game unless a test asks for more, which it has to do before
        // anybody pays.
        SetMancheGames(1);
    }

    // Sets the length for each variant of the tournament, not for Monte alone.
    void SetMancheGames(int games)
    {
        server.EditTitleData("04302_TORNEO_TEAM", [games](json::value& torneo) {
            for (json::value& variante : torneo.at("ListaVarianti").as_array())
                variante.at("MaxPartite") = games;
        });
    }

    // Turns a reply into lines such as "1 Bruno 3000", so that a whole board can be compared at a
    // glance. It serves any request that is answered with a LeaderboardReply.
    template <class Request>
    QStringList Rows(const Caller& caller, const Request& request)
    {
        QStringList rows;
        // Positions in the reply start at 0 and are shown from 1.
        for (const LeaderboardEntry& entry : Read<LeaderboardReply>(Ask(caller, request)).Leaderboard)
            rows.append(QString("%1 %2 %3").arg(entry.Position + 1).arg(entry.DisplayName).arg(entry.StatValue));
        return rows;
    }

    // Anna does the asking, but the rows are those of the whole board, whether she is on it or
    // not.
    QStringList Top(const QString& board) { return Rows(anna, GetLeaderboard{board}); }

    // Reports a win the way it reaches the server from several sides: the player's own record, his
    // claim for the chips, and the referee's account of the game. The ASSERT macros return from
    // the function they stand in, so the helper is void, and a failure inside ends the helper and
    // not the test.
    void Win(const Caller& player, int chips)
    {
        const TableContext table{"Monte", "Starter", "T1", 1};
        // The records hold the win in whole stakes: 3000 chips are 3 stakes of 1000, while 1500
        // would be cut to 1.
        ASSERT_EQ(chips % StakeChips, 0);
        OpzioniTavoloModel options;
        options.StartAsta = 81;
        options.PostaChips = StakeChips;
        Record(Game(table, player, server::SeatOutcome::Won, chips / StakeChips, 0, options));
        ASSERT_TRUE(Ask(player, RunFunction{"VITTORIA_4104", {{"Gemme", 0}, {"Chips", chips}}, false, table}).Ok());
        // A new number for each game, so that two wins at the same table are two games.
        server::GameRecord game{.table = "T1", .game = ++games, .variante = VarianteGioco::Monte, .options = options};
        game.seats.push_back({.player = player.id, .outcome = server::SeatOutcome::Won});
        game.ending = server::GameEnding::Result;
        Referee(game);
    }

    // Returns whether the server took the payment, so that calls can be joined with && in one
    // assertion. They run from left to right and stop at the first refusal.
    bool PayManche(const Caller& player)
    {
        return Ask(player, RunFunction{"DIRITTO_MANCHE_4302", {{"Gemme", 500}, {"Variante", "Monte"}}}).Ok();
    }

    /// Anna and Bruno of the Leoni and Carla of the Assi, each with a paid manche of two games.
    bool PayMancheOfTwoGamesInTwoTeams()
    {
        // The length is set before the payments, so that each paid manche is one of two games.
        SetMancheGames(2);
        server.AddTeam("Leoni", "", {anna.id, bruno.id});
        server.AddTeam("Assi", "", {carla.id});
        return PayManche(anna) && PayManche(bruno) && PayManche(carla);
    }

    // Looked up at each call, so it follows edits of the title data. Monte must have a team
    // tournament, since the result of FindMode is dereferenced at once.
    const ImpostazioniPosta& TeamPosta()
    {
        return server.Get().config.Title().FindMode(VarianteGioco::Monte, ModalitaGioco::TorneoTeam)->Posta;
    }

    /// The next game of the team tournament at its configured stakes, with no seat yet.
    server::GameRecord TeamGame(int startAsta = 91)
    {
        // Table T2 keeps these games apart from those that Win plays at T1, while the numbers come
        // from the same counter.
        server::GameRecord game{.table = "T2", .game = ++games, .variante = VarianteGioco::Monte};
        game.modalita = ModalitaGioco::TorneoTeam;
        // The stakes are copied from the mode, as the record has to match what the tournament
        // offers. The one test that passes another starting bid sees its game left out.
        game.options.PostaChips = TeamPosta().PostaChips;
        game.options.CauzioneGemme = TeamPosta().CauzioneGemme;
        game.options.StartAsta = startAsta;
        return game;
    }

    /// A game of the team tournament at its configured stakes, in which the player takes `chips`, with others seated
    /// beside him.
    void PlayTeamGame(const Caller& player, int chips, const std::vector<Caller>& others = {}, int startAsta = 91)
    {
        server::GameRecord game = TeamGame(startAsta);
        const ImpostazioniPosta& posta = TeamPosta();
        // Stakes are whole numbers, so an amount that is no multiple of the stake would be rounded
        // without notice.
        ASSERT_EQ(chips % posta.PostaChips, 0);
        // Both flags describe the game's entry. Whether each seat has paid its manche is a
        // separate matter, which PayManche settles.
        game.everySeatTaken = game.entryPaid = true;
        game.seats.push_back({.player = player.id,
                              .outcome = chips < 0 ? server::SeatOutcome::Lost : server::SeatOutcome::Won,
                              .stakes = chips / posta.PostaChips});
        // Each of the others loses the full amount, it is not split: with 4000 for Anna, Bruno and
        // Carla both get -4000. They are marked as having lost whatever the sign, so tests that
        // seat others pass a positive amount.
        for (const Caller& other : others)
            game.seats.push_back(
                {.player = other.id, .outcome = server::SeatOutcome::Lost, .stakes = -chips / posta.PostaChips});
        game.ending = server::GameEnding::Result;
        Referee(game);
    }

    /// A game of the team tournament that the leaver left once every entry was paid: the others each take `chips`. A
    /// suspended one is that of a leaver whose link went down before his client showed the entry paid, and the others'
    /// clients give their entries back.
    void LeaveTeamGame(const Caller& leaver, const std::vector<Caller>& others, int chips,
                       server::GameEnding ending = server::GameEnding::Abandonment)
    {
        const bool abandoned = ending == server::GameEnding::Abandonment;
        server::GameRecord game = TeamGame();
        const ImpostazioniPosta& posta = TeamPosta();
        ASSERT_EQ(chips % posta.PostaChips, 0);
        game.everySeatTaken = game.entryPaid = true;
        // No stakes and no penalty are written for the leaver; the server has to work out what
        // leaving costs him.
        game.seats.push_back({.player = leaver.id, .outcome = server::SeatOutcome::Left});
        // After an abandonment the others win their stakes, and 2000 chips become 2000 divided by
        // the stake. After a suspension they have no outcome and no stakes, whatever amount was
        // passed.
        for (const Caller& other : others)
            game.seats.push_back(
                {.player = other.id,
                 .outcome = abandoned ? server::SeatOutcome::WonByAbandonment : server::SeatOutcome::None,
                 .stakes = abandoned ? chips / posta.PostaChips : 0});
        game.ending = ending;
        // The leaver is named here as well as by the outcome of his seat.
        game.leavers = {leaver.id};
        Referee(game);
    }

    // Read from the title data, so that the expected scores follow the configured penalty.
    int Penalty() { return server.Get().config.Title().TorneoTeam.Find(VarianteGioco::Monte)->PenaleAbbandono; }

    // The team is named by its founder's id, and the points are simply what the client claims. The
    // answer tells whether the server agreed.
    bool Publish(const Caller& player, const Caller& founder, int points)
    {
        const json::object manche{{"Variante", "Monte"}, {"Punti", points}, {"Team_PlayFabId", WriteJson(founder.id)}};
        return Ask(player, RunFunction{"PUBBLICA_PUNTI_TORNEO_4302", manche}).Ok();
    }

    // Reads the roll of honour for Monte, of players or of teams by `kind`, as lines such as "Anna
    // 10000" without a position. The year is fixed, so the dates used in the tests have to lie in
    // 2026.
    QStringList Honours(const char* kind)
    {
        QStringList rows;
        for (const MedagliereDB& row : Read<std::vector<MedagliereDB>>(Post(
                 anna, "/ZARN/Api/Albo/GetClassifica.php", {{"ANNO", 2026}, {"VARIANTE", "Monte"}, {"TIPO", kind}})))
            rows.append(row.DisplayName + ' ' + QString::number(row.Punti));
        return rows;
    }

    /// Nothing runs in between, as when the server is down. The periods that ended at midnight are awarded by the time
    /// that the games begun before it are over.
    void JumpTo(QDate day)
    {
        // The wall clock leaps to two in the morning UTC in one go, and only then do the server's
        // timers get three minutes to catch up.
        clock.SetWallClock({day, QTime(2, 0), Qt::UTC});
        clock.RunFor(std::chrono::minutes(3));
    }

    Caller anna = SignUp("Anna");
    Caller bruno = SignUp("Bruno");
    Caller carla = SignUp("Carla");
    // Number of the last game played, raised by both Win and TeamGame.
    int games = 0;
};

TEST_F(Boards, PlayFeedsThemAndTheFirstToReachAValueIsAhead)
{
    // Bruno gets to 3000 in one win and Anna catches up in two, so the boards for chips end level
    // and put him first for having got there earlier.
    Win(bruno, 3000);
    Win(anna, 1000);
    Win(anna, 2000);
    EXPECT_THAT(Top("CHIPS_Monte_Starter"), ElementsAre("1 Bruno 3000", "2 Anna 3000"));
    EXPECT_THAT(Top("TOTALE_CHIPS_Monte_Starter"), ElementsAre("1 Bruno 3000", "2 Anna 3000"));
    // A win is worth three points whatever its stake: Anna's two make 6 and Bruno's one makes 3,
    // though their chips are equal.
    for (const char* board : {"Punti_Monte_Starter", "Totale_Punti_Monte"})
        EXPECT_THAT(Top(board), ElementsAre("1 Anna 6", "2 Bruno 3")) << board;
    for (const char* board : {"Vittorie", "VittorieSettimana", "Gettoni_Monte_Starter"})
        EXPECT_THAT(Top(board), ElementsAre("1 Anna 2", "2 Bruno 1")) << board;
    // Asked for one row, the board around Anna is Anna herself, with her true position.
    EXPECT_THAT(Rows(anna, GetLeaderboardAroundPlayer{"CHIPS_Monte_Starter", 1}), ElementsAre("2 Anna 3000"));
    // Carla has not played, and gets an empty board instead of an error.
    EXPECT_THAT(Rows(carla, GetLeaderboardAroundPlayer{"CHIPS_Monte_Starter"}), IsEmpty());

    EXPECT_EQ(ErrorOf(Ask(anna, GetLeaderboard{""})), BackendErrorCode::NotFound);
    EXPECT_EQ(ErrorOf(Ask(anna, GetLeaderboard{"Vittorie", -1})), BackendErrorCode::InvalidParams);
    // Medals come from awards, so a client may not write them as a statistic of its own.
    EXPECT_EQ(ErrorOf(Ask(anna, SetStatistics{{{"MEDAGLIE_Monte", 10000}}})), BackendErrorCode::NotAuthorized);
}

TEST_F(Boards, AWeekIsAwardedOnceAtItsEnd)
{
    Win(anna, 5000);
    Win(bruno, 1000);
    // 8 March 2026 is a Sunday, so the week is still running and nothing has been awarded.
    JumpTo({2026, 3, 8});
    EXPECT_THAT(Rewards(anna), IsEmpty());

    JumpTo({2026, 3, 9});
    EXPECT_THAT(Rewards(anna), ElementsAre(500, 50000));
    EXPECT_THAT(Rewards(bruno), ElementsAre(300, 30000));
    // The medals of the week are 10000 for the first and 100 for the second, whatever the gap in
    // chips.
    EXPECT_THAT(Top("MEDAGLIE_Monte_Starter"), ElementsAre("1 Anna 10000", "2 Bruno 100"));
    EXPECT_EQ(ToJson(SignInAgain("Anna").Statistics),
              ToJson(std::vector<StatisticValue>{{"MEDAGLIE_Monte", 10000}, {"MEDAGLIE_Monte_Starter", 10000}}));
    // The board of the week starts empty again, while the running total below keeps its 5000 and
    // 1000.
    EXPECT_THAT(Top("CHIPS_Monte_Starter"), IsEmpty());
    EXPECT_THAT(Top("TOTALE_CHIPS_Monte_Starter"), ElementsAre("1 Anna 5000", "2 Bruno 1000"));
    EXPECT_THAT(Top("SettimanaPrecedente"), ElementsAre("1 Anna 1", "2 Bruno 1"));
}

TEST_F(Boards, GiftsAndPassesWaitForAnOperatorToHandThemOver)
{
    // The first place gets a gift and a pass and the second a pass, on top of the amounts that the
    // table already holds. The edit comes before the week ends, when the prizes are read for the
    // award.
    server.EditTitleData("04104_PRIZE_TABLE_MONTE", [](json::value& table) {
        json::array& starter = table.at("ModalitaItems").at(0).at("PrizeItems").as_array();
        starter.at(0).as_object()["Regalo"] = "Un mazzo da collezione";
        starter.at(0).as_object()["GoldenPass"] = true;
        starter.at(1).as_object()["SilverPass"] = true;
    });
    Win(anna, 5000);
    Win(bruno, 1000);
    EXPECT_EQ(server.Admin({"prizes"}).text, "No prize is waiting");
    JumpTo({2026, 3, 9});
    const QStringList waiting = server.Admin({"prizes"}).text.split('\n');
    // Each prize is a line of its own, two for Anna and one for Bruno, so they can be handed over
    // separately.
    ASSERT_EQ(waiting.size(), 3);
    // Anna's lines are joined before the search, so the test does not depend on which of her
    // prizes is listed first.
    for (const char* expected : {R"("name":"Anna","position":"1° posto della settimana")", R"("prize":"GOLDEN PASS")",
                                 R"("prize":"Un mazzo da collezione")"})
        EXPECT_TRUE(waiting.filter("Anna").join(' ').contains(expected)) << expected;
    EXPECT_TRUE(waiting.filter("Bruno").join(' ').contains(R"("prize":"SILVER PASS")"));

    EXPECT_TRUE(server.Admin({"hand-over", "2"}).ok);
    // A prize is handed over once; the same number is refused the second time.
    EXPECT_FALSE(server.Admin({"hand-over", "2"}).ok);
    EXPECT_EQ(server.Admin({"prizes"}).text.split('\n').size(), 2);
    // The second line, at index 1, is the prize numbered 2. It is the one that has gone, and the
    // others stay.
    EXPECT_FALSE(server.Admin({"prizes"}).text.contains(waiting.at(1)));
}

TEST_F(Boards, PeriodsThatEndedLongAgoAreAwardedAllTheSame)
{
    // Gives Bruno medals without any award behind them, straight through the server's own
    // transaction.
    server.Get().Transact([&](server::Call& call) { SetScore(call, "MEDAGLIE_Monte_Starter", bruno.id, 9900); });
    Win(anna, 5000);
    Win(bruno, 1000);
    JumpTo({2026, 4, 2});
    // 500 and 50000 are the prizes of a week's first place, as in the test of a single week. The
    // other two amounts are there because by 2 April the month of March has ended too.
    EXPECT_THAT(Rewards(anna), ElementsAre(500, 5000, 50000, 1000000));
    EXPECT_THAT(Top("MEDAGLIE_Monte_Starter"), ElementsAre("1 Anna 10000", "2 Bruno 9900"));
    // The week before 2 April had no games. The one that Anna and Bruno played in lies further
    // back.
    EXPECT_THAT(Top("SettimanaPrecedente"), IsEmpty());
    // The honours hold what awards gave, so Bruno has the 100 of his second place and not the 9900
    // set by hand.
    EXPECT_THAT(Honours("GIOCATORI"), ElementsAre("Anna 10000", "Bruno 100"));
}

TEST_F(Boards, OnlyAMemberPublishesAndOnlyOnceForEachPaidManche)
{
    server.AddTeam("Leoni", "", {anna.id, bruno.id});
    EXPECT_FALSE(Publish(bruno, anna, 100)) << "unpaid";
    ASSERT_TRUE(PayManche(bruno) && PayManche(carla) && PayManche(anna));
    // A manche is one game long here, so both Bruno and Carla have now finished theirs.
    PlayTeamGame(bruno, -10000);
    PlayTeamGame(carla, 2000);
    const QStringList before = Snapshot();
    // Carla is no member of Anna's team, and in the next line she has no team for Bruno to publish
    // to. Both players have paid and played, so that is not the reason.
    EXPECT_FALSE(Publish(carla, anna, 100));
    EXPECT_FALSE(Publish(bruno, carla, 100));
    EXPECT_FALSE(Publish(bruno, anna, 480001));
    EXPECT_FALSE(Publish(bruno, anna, 100)) << "not what his games gave";
    EXPECT_EQ(Snapshot(), before);
    // The true figure passes after four refusals, so a refused attempt does not use the manche up.
    EXPECT_TRUE(Publish(bruno, anna, -10000));
    EXPECT_FALSE(Publish(bruno, anna, 100));

    // Blocks the teams directly in the table. After that even the founder cannot publish for hers.
    server.Get().db.Run("UPDATE teams SET state = 'blocked'");
    EXPECT_FALSE(Publish(anna, anna, 100));
}

TEST_F(Boards, AMancheCountsOnlyTheGamesWhoseEverySeatPaidItsManche)
{
    // Four games, of which just the third will count. The others still use up a place each, so the
    // manche ends after the fourth.
    SetMancheGames(4);
    const Caller dario = SignUp("Dario");
    server.AddTeam("Leoni", "", {anna.id, bruno.id, dario.id});
    ASSERT_TRUE(PayManche(anna) && PayManche(bruno));
    PlayTeamGame(anna, 8000, {bruno, carla}) /* Carla never paid */;
    PlayTeamGame(bruno, 6000, {anna, dario}) /* nor Dario */;
    ASSERT_TRUE(PayManche(dario));
    // The first game in which all three seats have paid, and thus the one that gives Anna 4000 and
    // the others -4000.
    PlayTeamGame(anna, 4000, {bruno, dario});
    // The creator's client wrote a starting bid that the mode does not offer, which would raise every stake.
    PlayTeamGame(anna, 6000, {bruno, dario}, 31);
    EXPECT_THAT(Top("PUNTI_CHIPS_Monte_TORNEO_TEAM"), ElementsAre("1 Anna 4000", "2 Bruno -4000"));
    // For Bruno -10000 would be the third and fourth games, -4000 and -6000. The -6000 below would
    // be the first three: -8000, 6000 and -4000.
    EXPECT_FALSE(Publish(bruno, anna, -10000)) << "a table that opens at 31";
    EXPECT_FALSE(Publish(bruno, anna, -6000)) << "all three games";
    EXPECT_TRUE(Publish(bruno, anna, -4000));
    // Anna's and Bruno's manches are over, so they play the next games with none paid.
    PlayTeamGame(anna, 2000, {bruno, dario});
    // 6000 would add the last game's 2000 to the 4000 of a manche that was already over.
    EXPECT_FALSE(Publish(anna, anna, 6000));
    EXPECT_TRUE(Publish(anna, anna, 4000));
    PlayTeamGame(dario, 2000, {anna, bruno});
    // Dario paid after two games, so his four are the third to the sixth. Only the third counts
    // for him, as the fourth had the wrong bid and the last two were played against unpaid seats.
    EXPECT_THAT(Top("PUNTI_CHIPS_Monte_TORNEO_TEAM"), ElementsAre("1 Anna 4000", "2 Bruno -4000", "3 Dario -4000"));
}

TEST_F(Boards, AMancheIsPublishedOnlyOnceEachOfItsGamesHasBegun)
{
    SetMancheGames(2);
    server.AddTeam("Leoni", "", {anna.id});
    ASSERT_TRUE(PayManche(anna));
    PlayTeamGame(anna, 8000);
    // 8000 is the right sum so far, but it is refused as long as a game is still to come. After
    // the second it is 8000 - 2000 = 6000.
    EXPECT_FALSE(Publish(anna, anna, 8000)) << "after a lucky first game of two";
    PlayTeamGame(anna, -2000);
    EXPECT_TRUE(Publish(anna, anna, 6000));
}

TEST_F(Boards, AMancheIsOnTheBoardsOnceItsLastGameEndsThoughItsPlayerNeverPublishesIt)
{
    ASSERT_TRUE(PayMancheOfTwoGamesInTwoTeams());
    PlayTeamGame(anna, 4000, {bruno, carla});
    EXPECT_THAT(Top("PUNTI_CHIPS_Monte_TORNEO_TEAM"), IsEmpty()) << "after one game of two";
    PlayTeamGame(bruno, 2000, {anna, carla});
    // Over both games Anna has 4000 - 2000, Bruno -4000 + 2000 and Carla -4000 - 2000.
    EXPECT_THAT(Top("PUNTI_CHIPS_Monte_TORNEO_TEAM"), ElementsAre("1 Anna 2000", "2 Bruno -2000", "3 Carla -6000"));
    // A team appears under its founder's name. Anna's stands at 2000 - 2000 = 0, Carla's at her
    // own -6000.
    EXPECT_THAT(Top("Monte_TEAM_SETTIMANA"), ElementsAre("1 Anna 0", "2 Carla -6000"));

    // The clients' own publications come after: each is a repeat, answered as before, and moves nothing.
    const QStringList published = Snapshot();
    EXPECT_TRUE(Publish(anna, anna, 2000));
    EXPECT_TRUE(Publish(carla, carla, -6000));
    EXPECT_TRUE(Publish(anna, anna, 2000)) << "again";
    // Made-up figures are refused: other points, another team.
    EXPECT_FALSE(Publish(bruno, anna, 5000));
    // The points are Bruno's true ones, and only the team is wrong.
    EXPECT_FALSE(Publish(bruno, carla, -2000));
    EXPECT_FALSE(Publish(bruno, anna, 0));
    // Covers the accepted repeats as well as the refusals: none of them changed anything.
    EXPECT_EQ(Snapshot(), published);
}

TEST_F(Boards, AMancheWhoseLastGameItsPlayerLeftCountsWithThePenalty)
{
    SetMancheGames(2);
    server.AddTeam("Leoni", "", {anna.id, bruno.id});
    ASSERT_TRUE(PayManche(anna) && PayManche(bruno));
    PlayTeamGame(anna, 4000, {bruno});
    // The leaver's client publishes nothing; the one who stayed wins by abandonment and publishes his own.
    LeaveTeamGame(anna, {bruno}, 2000);
    // Anna's 4000 from the first game less the penalty for leaving the second. Bruno has -4000 +
    // 2000 = -2000.
    const int left = 4000 - Penalty();
    // The expected order puts Anna first, which holds only while the penalty is below 6000.
    ASSERT_GT(left, -2000);
    const QStringList board{QString("1 Anna %1").arg(left), "2 Bruno -2000"};
    EXPECT_THAT(Top("PUNTI_CHIPS_Monte_TORNEO_TEAM"), testing::ElementsAreArray(board));
    // The penalty weighs on the team as well, whose score is the sum of both players.
    EXPECT_THAT(Top("Monte_TEAM_SETTIMANA"), ElementsAre(QString("1 Anna %1").arg(left - 2000)));
    EXPECT_TRUE(Publish(bruno, anna, -2000));
    EXPECT_FALSE(Publish(anna, anna, 4000)) << "his manche without its penalty";
    EXPECT_THAT(Top("PUNTI_CHIPS_Monte_TORNEO_TEAM"), testing::ElementsAreArray(board));
}

TEST_F(Boards, ASuspendedGameBeginsTheMancheOfItsLeaverAloneWhoPaysThePenaltyForIt)
{
    ASSERT_TRUE(PayMancheOfTwoGamesInTwoTeams());
    PlayTeamGame(anna, 4000, {bruno, carla});
    // The others' clients give their entries back and count the game as never begun; the leaver's counts it begun
    // and not completed. A leaver who could drop his link at every opening would otherwise end his manche after a
    // lucky start for free, and end the others' before their last game.
    LeaveTeamGame(carla, {anna, bruno}, 0, server::GameEnding::Suspended);
    // Carla's manche is over with two games begun, while Anna and Bruno have one each and are not
    // on the board yet.
    EXPECT_THAT(Top("PUNTI_CHIPS_Monte_TORNEO_TEAM"), ElementsAre(QString("1 Carla %1").arg(-4000 - Penalty())));
    EXPECT_FALSE(Publish(anna, anna, 4000)) << "one game of two";
    // The second game for Anna and Bruno, which brings them to 4000 + 2000 and -4000 - 2000.
    PlayTeamGame(anna, 2000, {bruno});
    // Carla is expected below Bruno's -6000, so the penalty has to be more than 2000.
    ASSERT_LT(-4000 - Penalty(), -6000);
    EXPECT_THAT(Top("PUNTI_CHIPS_Monte_TORNEO_TEAM"),
                ElementsAre("1 Anna 6000", "2 Bruno -6000", QString("3 Carla %1").arg(-4000 - Penalty())));
    EXPECT_TRUE(Publish(anna, anna, 6000));
}

TEST_F(Boards, TheLastMancheOfEachDayCountsForTheTeamWhichSharesTheWeeksPrize)
{
    server.AddTeam("Leoni", "", {anna.id, bruno.id});
    // One whole manche of a single game for Anna's team: pay, play, publish. A refused payment
    // stops it before the game is recorded.
    const auto manche = [&](const Caller& player, int chips) {
        if (!PayManche(player))
            return false;
        PlayTeamGame(player, chips);
        return Publish(player, anna, chips);
    };
    ASSERT_TRUE(manche(anna, 2000));
    ASSERT_TRUE(manche(bruno, 10000));
    // Paying for another manche takes Bruno's 10000 off the day's board at once, before the new
    // game is played. The 4000 that follows then stands in its place.
    ASSERT_TRUE(PayManche(bruno));
    EXPECT_THAT(Top("PUNTI_CHIPS_Monte_TORNEO_TEAM"), ElementsAre("1 Anna 2000"));
    PlayTeamGame(bruno, 4000);
    ASSERT_TRUE(Publish(bruno, anna, 4000));

    // On a later day a new manche adds to the week instead of replacing the earlier one.
    JumpTo({2026, 3, 5});
    ASSERT_TRUE(manche(bruno, 2000));
    const auto versions =
        Read<VersionsReply>(Ask(anna, GetStatisticVersions{"PUNTI_CHIPS_Monte_TORNEO_TEAM"})).Versions;
    // The first version is the earlier day's board, where Bruno's last manche counts and his first
    // does not.
    EXPECT_THAT(Rows(anna, GetLeaderboard{"PUNTI_CHIPS_Monte_TORNEO_TEAM", 25, versions.at(0)}),
                ElementsAre("1 Bruno 4000", "2 Anna 2000"));
    // 2000 from Anna and 4000 + 2000 from Bruno make 8000; the replaced 10000 is not in it.
    EXPECT_THAT(Top("Monte_TEAM_SETTIMANA"), ElementsAre("1 Anna 8000"));
    EXPECT_THAT(Rows(anna, GetTeamMembersLeaderboard{}), ElementsAre("1 Bruno 6000", "2 Anna 2000"));

    JumpTo({2026, 3, 9});
    EXPECT_THAT(Rewards(bruno), ElementsAre(12500));
    // Each member gets the full 10000 medals of the first place, while the team itself is honoured
    // once.
    EXPECT_THAT(Top("MEDAGLIE_Monte_TorneoTeam"), ElementsAre("1 Anna 10000", "2 Bruno 10000"));
    EXPECT_THAT(Honours("TEAM"), ElementsAre("Leoni 10000"));
}

TEST_F(Boards, TheLastOfAHundredThousandFindsHisNeighbours)
{
    // Anna has a single win, below the 3 or more of the generated players, so she is the last of
    // 100,000.
    Win(anna, 1000);
    server::Database& db = server.Get().db;
    // Players 1 to 99999 are written straight into the table. Their empty `created` marks them, so
    // the second insert can pick them out and leave out those who signed up.
    db.Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 99999) "
           "INSERT INTO players (id, created, display_name, avatar) SELECT i, '', 'P' || i, '' FROM n");
    // A score is the id plus 2: P1 has 3 and P99999 has 100001. The insert joins on the board's
    // row, so it would add nothing if that board did not exist.
    db.Run("INSERT INTO scores SELECT NULL, boards.id, players.id, 2 + players.id FROM boards, players "
           "WHERE name = 'Vittorie' AND created = ''");

    QElapsedTimer timer;
    timer.start();
    // Nobody is below Anna, so the rows are hers and the two above.
    EXPECT_THAT(Rows(anna, GetLeaderboardAroundPlayer{"Vittorie"}),
                ElementsAre("99998 P2 4", "99999 P1 3", "100000 Anna 1"));
    // The times go into the test report in microseconds and no limit is checked, so a slow machine
    // does not fail the test.
    RecordProperty("aroundMicroseconds", int(timer.nsecsElapsed() / 1000));
    timer.start();
    EXPECT_EQ(Top("Vittorie").value(0), "1 P99999 100001");
    RecordProperty("topMicroseconds", int(timer.nsecsElapsed() / 1000));
}

} // namespace
} // namespace zarn::test
