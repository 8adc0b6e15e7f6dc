/*
 * Feeds game records straight into a test server and checks what it counts, publishes, charges and
 * pays for a tournament. A game is dealt and paid for first and ended later, and only then do the
 * tests post the result that a client would send. The server judges such a post by its own record
 * of the game, so a result that comes before its game is refused. The helpers share one clock, one
 * table of five players and one game counter. Replies are mostly compared as whole JSON texts, so
 * a change of points, of a session's day or of a field shows at once.
 */
#include "core/records/boards.h"
#include "core/records/dates.h"
#include "core/records/rewards.h"
#include "platform/wire/leaderboard_messages.h"
#include "server_fixture.h"
#include "support/expected_warning.h"

namespace zarn::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Each test gets a fresh fixture, so it may use up sessions, spend chips and move the clock
// without touching the next one.
struct Tournament : ServerFixture {
    Tournament()
    {
        // Two games fill a session of Monte, so a third one already lies beyond it. The other
        // variants keep their own number.
        server.EditTitleData("04300_TORNEO", [](json::value& torneo) { torneo.at("Monte").at("MaxPartite") = 2; });
        // These sign-ups must come before the first call of Seated(), which reads others[0] to
        // others[2].
        for (const char* name : {"Carla", "Dario", "Elsa"})
            others.push_back(SignUp(name));
        // The server takes an entry fee from each seat of a paid game, 1000 chips where the tests
        // check it, so 100000 leaves room for many games.
        for (const Caller& player : Seated())
            server.SetBalance(player.id, ChipsCode, 100000);
        table = Seated();
    }

    // A new list at each call, so a test that has replaced `table` gets the usual five players
    // back with `table = Seated()`.
    std::vector<Caller> Seated() const { return {anna, bruno, others[0], others[1], others[2]}; }

    /// A game of Monte dealt at a full table, whose fees the server takes: `player` sits first with `role`, and the
    /// others are opponents.
    server::GameRecord Dealt(const Caller& player, TipoGiocatore role, int startAsta = 81,
                             VarianteGioco variante = VarianteGioco::Monte)
    {
        // The initialisers run in the order in which they are written, so `.game` raises the
        // counter and `.idMatch` takes the same new number. Two games of one test thus never share
        // a number.
        server::GameRecord game{
            .table = "T1", .game = ++games, .idMatch = games, .variante = variante, .modalita = ModalitaGioco::Torneo};
        game.options.StartAsta = startAsta;
        game.everySeatTaken = game.entryPaid = true;
        // The first seat is the one whose fate End() decides, so it must be pushed before the
        // others.
        game.seats.push_back({.player = player.id, .role = role});
        // `player` is skipped here because he already has the first seat. He must be in `table`:
        // otherwise the game would have six seats instead of five.
        for (const Caller& other : table) {
            if (other.id != player.id)
                game.seats.push_back({.player = other.id, .role = TipoGiocatore::Avversario});
        }
        // The server learns of the deal before the payment. The clock at this moment decides the
        // day on which the game counts, even when it ends after midnight.
        server.Get().games.Dealt(game);
        server.Get().games.Paid(game);
        return game;
    }

    /// The first seat wins or loses at `bid`, and the others take what is left.
    void End(server::GameRecord game, bool won, int bid = 81)
    {
        // `game` is a copy, so the caller's record stays as it was dealt.
        game.bid = bid;
        game.ending = server::GameEnding::Result;
        // The comparison gives the first seat the outcome `won` and all the others the opposite.
        // With `won` false, the first seat yields true == false and has lost, while the others
        // yield false == false and have won.
        for (server::GameSeat& seat : game.seats)
            seat.outcome = (&seat == &game.seats[0]) == won ? server::SeatOutcome::Won : server::SeatOutcome::Lost;
        server.Get().games.Ended(game);
    }

    // Deals and ends the game at the same time of the clock. A test that needs midnight in between
    // calls Dealt() and End() itself.
    void Played(const Caller& player, TipoGiocatore role, bool won, int bid = 81)
    {
        End(Dealt(player, role), won, bid);
    }

    /// The others win by the leaver's abandonment at `bid`.
    void Abandoned(server::GameRecord game, const Caller& leaver, int bid)
    {
        // The bid sets the size of the penalty: a leaver loses 14 points at 81 and 28 at 91.
        game.bid = bid;
        game.ending = server::GameEnding::Abandonment;
        game.leavers = {leaver.id};
        for (server::GameSeat& seat : game.seats)
            seat.outcome = seat.player == leaver.id ? server::SeatOutcome::Left : server::SeatOutcome::WonByAbandonment;
        server.Get().games.Ended(game);
    }

    // `daysAgo` changes only the day that the request names, not the clock, so a test can name
    // yesterday while the server is already in today.
    HttpResponse Script(const Caller& caller, const QString& name, Form form, int daysAgo = 0,
                        const QString& variante = "Monte")
    {
        return TournamentScript(caller, name, std::move(form), daysAgo, variante);
    }

    // Posts one game's result for `player` with the ticket of `caller` and tells whether the
    // server took it. The two differ where a master posts for a leaver. `points` must be what the
    // server worked out for that game, for example 10 for a caller who wins at 81.
    bool Count(const Caller& caller, const Caller& player, int won, int points, int daysAgo = 0,
               const QString& variante = "Monte")
    {
        const Form game{
            {"PLAYFABID", player.id}, {"GIOCATE", 1}, {"VINTE", won}, {"PUNTI", points}, {"IDTAVOLO", "T1"}};
        return Script(caller, "UpdateStatistica", game, daysAgo, variante).Ok();
    }

    // Returns the raw body without looking at the status, so a refusal shows up as a text that
    // differs from the expected JSON.
    QByteArray Own(const Caller& caller, const QString& script, int daysAgo = 0, const QString& variante = "Monte")
    {
        return Script(caller, script, {{"PLAYFABID", caller.id}}, daysAgo, variante).body;
    }

    /// The board of the period before the present one, with `previous`.
    QStringList Board(const QString& period, bool previous = false)
    {
        const QString name = "PUNTI_TORNEO_Monte_" + period;
        // The first version listed is the previous period's and the second the present one's, so
        // the board must have two versions even when only the present one is read.
        const auto versions = Read<VersionsReply>(Ask(anna, GetStatisticVersions{name})).Versions;
        QStringList rows;
        for (const LeaderboardEntry& entry :
             Read<LeaderboardReply>(Ask(anna, GetLeaderboard{name, 10, previous ? versions.at(0) : versions.at(1)}))
                 .Leaderboard)
            rows.append(entry.DisplayName + ' ' + QString::number(entry.StatValue));
        return rows;
    }

    // Claims one number for both the day and the week. The number does not reach the boards: a
    // claim of 999999 still shows the server's -8 and -5.
    bool Publish(int claimed)
    {
        return Ask(anna, SetStatistics{{{"PUNTI_TORNEO_Monte_Daily", claimed}, {"PUNTI_TORNEO_Monte_Weekly", claimed}}})
            .Ok();
    }

    // The default time is five minutes past midnight, so a date alone lands just inside the new
    // day, with the day before barely over.
    void MoveTo(QDate day, QTime time = QTime(0, 5)) { clock.SetWallClock({day, time, Qt::UTC}); }

    // Anna and Bruno sign up while the members are initialised, before the constructor's body,
    // which already counts on both.
    Caller anna = SignUp("Anna");
    Caller bruno = SignUp("Bruno");
    std::vector<Caller> others;
    /// Who sits at the games dealt, the first seat besides.
    std::vector<Caller> table;
    int games = 0;
};

// A caller who wins at the lowest bid has 5 points, twice for his role; a partner has 3, and an opponent who wins 3.
TEST_F(Tournament, DaysAddUpAndOnlyTheServersOwnSumsArePublished)
{
    using enum TipoGiocatore;
    // A player who has no session yet gets the word null and not an empty list.
    EXPECT_EQ(Own(anna, "GetPunti"), "null");
    EXPECT_FALSE(Count(anna, anna, 1, 10)) << "no game yet";
    Played(anna, Chiamante, true);
    ASSERT_TRUE(Count(anna, anna, 1, 10));
    // Only one of the two games is played, and a session is published once it is over.
    EXPECT_FALSE(Publish(10)) << "in the middle of the session";

    MoveTo({2026, 3, 9});
    Played(anna, Compagno, true);
    ASSERT_TRUE(Count(anna, anna, 1, 3));
    MoveTo({2026, 3, 10});
    Played(anna, Compagno, true, 91);
    // The partner's 3 points double to 6 at 91. The two wrong posts do not use the game up, so the
    // right one after them is still taken.
    EXPECT_FALSE(Count(anna, anna, 1, 3)) << "twice as much at a bid of 91";
    EXPECT_FALSE(Count(anna, anna, 0, 6));
    ASSERT_TRUE(Count(anna, anna, 1, 6));
    // A caller who loses at 81 has -14. With the 6 points before, the day stands at -8, and its
    // two games are now played.
    Played(anna, Chiamante, false);
    ASSERT_TRUE(Count(anna, anna, 0, -14));
    Played(anna, Chiamante, true);
    // The game is dealt and won, but it is the third of the day, so even the right points are
    // refused.
    EXPECT_FALSE(Count(anna, anna, 1, 10)) << "beyond the session";

    // Giorno is the day of the week from Sunday as 0, so Tuesday 10 March is 2.
    EXPECT_EQ(Own(anna, "GetStatistica"), R"([{"Giorno":2,"Giocate":2,"Vinte":1,"Punti":-8}])");
    // The day is 6 - 14 = -8. The week adds Monday's 3 and gives -5, and the month and the season
    // add the 10 of the week before and give 5.
    EXPECT_EQ(Own(anna, "GetPunti"), R"([{"Giorno":-8,"Settimana":-5,"Mese":5,"Stagione":5}])");
    ASSERT_TRUE(Publish(999'999));
    EXPECT_THAT(Board("Daily"), Contains("Anna -8"));
    EXPECT_THAT(Board("Weekly"), Contains("Anna -5"));
}

TEST_F(Tournament, ASessionThatEndsAfterSundayMidnightCountsForItsOwnWeekAndItsPrize)
{
    using enum TipoGiocatore;
    MoveTo({2026, 3, 8});
    Played(anna, Chiamante, true);
    ASSERT_TRUE(Count(anna, anna, 1, 10));
    // Dealt five minutes before midnight and ended after it, this is the second game of Sunday's
    // session and not the first of Monday's.
    MoveTo({2026, 3, 8}, QTime(23, 55));
    const server::GameRecord lastOfSunday = Dealt(anna, Chiamante);
    MoveTo({2026, 3, 9});
    End(lastOfSunday, true);
    ASSERT_TRUE(Count(anna, anna, 1, 10, 1));
    // One of Monday's two games: it must raise the day, the week and the month, but stay off the
    // boards until the session is over.
    Played(anna, Avversario, true);
    ASSERT_TRUE(Count(anna, anna, 1, 3)) << "today's session has begun";
    ASSERT_TRUE(Publish(25));
    EXPECT_THAT(Board("Weekly"), IsEmpty());
    EXPECT_THAT(Board("Daily"), IsEmpty()) << "today's session is not over";
    // Sunday's 10 + 10 close both the last week and the last day, so the 20 stands on the previous
    // versions and not on the present ones.
    EXPECT_THAT(Board("Weekly", true), Contains("Anna 20"));
    EXPECT_THAT(Board("Daily", true), Contains("Anna 20"));
    EXPECT_EQ(Own(anna, "GetPunti"), R"([{"Giorno":3,"Settimana":3,"Mese":23,"Stagione":23}])");

    // Beside those of the objectives that the games reached.
    const auto rewards = [&] {
        return std::ranges::count_if(
            Read<std::vector<RicompeseAppDataModel>>(
                Post(anna, "/ZARN/Api/Ricompense/GetRicompense.php", {{"PLAYFABID", anna.id}})),
            [](const RicompeseAppDataModel& reward) { return reward.Titolo != "Obiettivo raggiunto"; });
    };
    // The clock stands at 00:05 on Monday, so the first check comes at 01:35 and the second at
    // 02:15. The prizes must arrive between the two.
    clock.RunFor(std::chrono::minutes(90));
    EXPECT_EQ(rewards(), 0) << "games begun on Sunday may still be under way";
    clock.RunFor(std::chrono::minutes(40));
    EXPECT_EQ(rewards(), 2) << "the week's gems and chips";
}

TEST_F(Tournament, TheServerCountsTheLeaversPenaltyAndTheMastersPostMovesNothing)
{
    Played(bruno, TipoGiocatore::Compagno, true);
    ASSERT_TRUE(Count(bruno, bruno, 1, 3));
    EXPECT_FALSE(Count(anna, bruno, 0, -14)) << "he has not left";

    // Nobody posts the penalty: his friend at the table is the master.
    Abandoned(Dealt(bruno, TipoGiocatore::Avversario), bruno, 91);
    // The server wrote this by itself from the abandonment: 3 points from the first game and -28
    // for leaving at 91 make -25.
    EXPECT_EQ(Own(bruno, "GetStatistica"), R"([{"Giorno":3,"Giocate":2,"Vinte":1,"Punti":-25}])");
    EXPECT_THAT(Board("Season"), Contains("Bruno -25")) << "his session is over, and his client gone";
    // Anna lost the first game as an opponent, for 0 points, and won 6 at 91 when Bruno left.
    EXPECT_EQ(Own(anna, "GetStatistica"), R"([{"Giorno":3,"Giocate":2,"Vinte":1,"Punti":6}])");

    const Caller franca = SignUp("Franca");
    // Taken after Franca's sign-up, which stores records of its own and would otherwise look like
    // a change made by the posts.
    const QStringList before = Snapshot();
    // Each refused post has one thing wrong: a poster who was not at the table, the penalty of a
    // bid of 81, the wrong sign, a game won instead of lost, or the leaver as his own poster.
    EXPECT_FALSE(Count(franca, bruno, 0, -28));
    EXPECT_FALSE(Count(anna, bruno, 0, -14));
    EXPECT_FALSE(Count(anna, bruno, 0, 28));
    EXPECT_FALSE(Count(anna, bruno, 1, -28));
    EXPECT_FALSE(Count(bruno, bruno, 0, -28)) << "his own client does not post a game that he left";
    EXPECT_TRUE(Count(anna, bruno, 0, -28)) << "the master's post, as before";
    EXPECT_TRUE(Count(anna, anna, 1, 6));
    // The two accepted posts repeat what the server has already counted, so they must not add the
    // same points again.
    EXPECT_EQ(Snapshot(), before);
    EXPECT_THAT(Board("Season"), ElementsAre("Anna 6", "Carla 6", "Dario 6", "Elsa 6", "Bruno -25"));
}

TEST_F(Tournament, AGameCountsOnTheSessionOfTheDayOnWhichItWasDealtWhateverDayAPostNames)
{
    using enum TipoGiocatore;
    MoveTo({2026, 3, 8}, QTime(23, 50));
    const server::GameRecord late = Dealt(anna, Chiamante);
    MoveTo({2026, 3, 9}, QTime(0, 10));
    End(late, true);
    EXPECT_TRUE(Count(anna, anna, 1, 10, 1)) << "as the client that read the time before midnight names it";
    Played(anna, Avversario, true);
    EXPECT_TRUE(Count(anna, anna, 1, 3, 1)) << "a game of today that names yesterday";
    EXPECT_EQ(Own(anna, "GetStatistica", 1), R"([{"Giorno":0,"Giocate":1,"Vinte":1,"Punti":10}])");
    EXPECT_EQ(Own(anna, "GetStatistica"), R"([{"Giorno":1,"Giocate":1,"Vinte":1,"Punti":3}])");
}

TEST_F(Tournament, AReentryBeginsOnlyTodaysSessionAgainAndOnlyOnceItIsUsedUp)
{
    using enum TipoGiocatore;
    // The script is sent only if the payment went through. A refused reset therefore leaves a paid
    // credit behind, which the next call uses without a new charge.
    const auto reset = [&](int daysAgo) {
        return Ask(anna, RunFunction{"RIENTRA_TORNEO_4104", {{"Gemme", 100}}}).Ok() &&
               Script(anna, "AzzeraStatistica", {{"PLAYFABID", anna.id}}, daysAgo).Ok();
    };
    MoveTo({2026, 3, 8}, QTime(23, 0));
    Played(anna, Chiamante, true);
    Played(anna, Chiamante, true);
    MoveTo({2026, 3, 9}, QTime(0, 10));
    // Accepted although it names yesterday, and yesterday's two games and 20 points stay as they
    // are.
    EXPECT_TRUE(reset(1)) << "the screen read the time before midnight";
    EXPECT_EQ(Own(anna, "GetStatistica", 1), R"([{"Giorno":0,"Giocate":2,"Vinte":2,"Punti":20}])");
    Played(anna, Avversario, false);
    EXPECT_FALSE(reset(1)) << "today's session has begun";
    EXPECT_FALSE(reset(0)) << "nor is it over";
    EXPECT_EQ(Own(anna, "GetStatistica"), R"([{"Giorno":1,"Giocate":1,"Vinte":0,"Punti":0}])");
    Played(anna, Avversario, false);
    EXPECT_TRUE(reset(0));
    EXPECT_EQ(Own(anna, "GetStatistica"), R"([{"Giorno":1,"Giocate":0,"Vinte":0,"Punti":0}])");
    EXPECT_EQ(Own(anna, "GetStatistica", 1), R"([{"Giorno":0,"Giocate":2,"Vinte":2,"Punti":20}])");
    // Four calls cost only two payments: the first reset used its 100 gems, the second left its
    // credit, the third was refused on the same credit, and the fourth used it.
    EXPECT_EQ(server.Balance(anna.id, GemmeCode), 10000 - 200) << "the refused resets left their payment for the next";
}

TEST_F(Tournament, AGameDealtWithASeatWhoseSessionWasUsedUpCountsForNobodyAndCostsNothing)
{
    // Bruno uses up his session at a table without Anna, Carla, Dario and Elsa, so theirs are
    // still untouched when he sits with them.
    table = {bruno, SignUp("Franca"), SignUp("Gino"), SignUp("Ida"), SignUp("Luca")};
    Played(bruno, TipoGiocatore::Avversario, false);
    Played(bruno, TipoGiocatore::Avversario, false);
    table = Seated();
    const int chips = server.Balance(anna.id, ChipsCode);
    // Bruno loses for nothing, so that Anna wins.
    End(Dealt(anna, TipoGiocatore::Chiamante), true);
    EXPECT_FALSE(Count(anna, anna, 1, 10));
    EXPECT_EQ(server.Balance(anna.id, ChipsCode), chips);
    EXPECT_EQ(Own(anna, "GetStatistica"), R"([{"Giorno":3,"Giocate":0,"Vinte":0,"Punti":0}])");
    EXPECT_EQ(Own(bruno, "GetStatistica"), R"([{"Giorno":3,"Giocate":2,"Vinte":0,"Punti":0}])");
}

TEST_F(Tournament, AGameDealtWhileTheTournamentIsClosedCountsForNobody)
{
    // Day 3, Wednesday, is left out of the open days.
    server.EditTitleData("04300_TORNEO",
                         [](json::value& torneo) { torneo.at("Monte").at("Days") = {0, 1, 2, 4, 5, 6}; });
    const int chips = server.Balance(anna.id, ChipsCode);
    const auto counts = [&](QDate day, QTime time) {
        MoveTo(day, time);
        // Each call deals a new game, so a refusal comes from the day and the hour and not from a
        // result already posted.
        End(Dealt(anna, TipoGiocatore::Chiamante), true);
        return Count(anna, anna, 1, 10);
    };
    EXPECT_FALSE(counts({2026, 3, 4}, QTime(12, 0))) << "a Wednesday";
    EXPECT_TRUE(counts({2026, 3, 5}, QTime(12, 0)));
    // The week from 30 March runs into April and is closed, yet a deal at 00:30 on its first night
    // still counts and one at 01:30 does not.
    EXPECT_TRUE(counts({2026, 3, 30}, QTime(0, 30))) << "a table that filled soon after its players pressed play";
    EXPECT_FALSE(counts({2026, 3, 30}, QTime(1, 30))) << "a week that spans two months";
    EXPECT_FALSE(counts({2026, 3, 31}, QTime(12, 0)));
    EXPECT_EQ(server.Balance(anna.id, ChipsCode), chips - 2000) << "two fees";
}

TEST_F(Tournament, AGameAtATableThatOpensBelowTheBidsOfItsModeCountsForNobody)
{
    // At a bid of 61 the multiplier of a table that opens at 31 is 3; the mode offers 61, 71 and 81.
    End(Dealt(anna, TipoGiocatore::Chiamante, 31, VarianteGioco::Classica), true, 61);
    EXPECT_FALSE(Count(anna, anna, 1, 30, 0, "Classica"));
    EXPECT_EQ(Own(anna, "GetStatistica", 0, "Classica"), R"([{"Giorno":3,"Giocate":0,"Vinte":0,"Punti":0}])");
    // Opened at 71 and won at 71, the game has a multiplier of 1, so the caller's win is worth the
    // plain 10.
    End(Dealt(anna, TipoGiocatore::Chiamante, 71, VarianteGioco::Classica), true, 71);
    EXPECT_TRUE(Count(anna, anna, 1, 10, 0, "Classica"));
    EXPECT_EQ(Own(anna, "GetStatistica", 0, "Classica"), R"([{"Giorno":3,"Giocate":1,"Vinte":1,"Punti":10}])");
}

TEST_F(Tournament, EachPaidReentryStartsOneNewSession)
{
    const auto reset = [&] { return Script(anna, "AzzeraStatistica", {{"PLAYFABID", anna.id}}).Ok(); };
    Played(anna, TipoGiocatore::Chiamante, false);
    Played(anna, TipoGiocatore::Chiamante, false);
    ASSERT_TRUE(Count(anna, anna, 0, -14));
    // The session is used up, but nobody has paid. The first refusal is for the missing payment
    // alone.
    EXPECT_FALSE(reset());
    ASSERT_TRUE(Ask(anna, RunFunction{"RIENTRA_TORNEO_4104", {{"Gemme", 100}}}).Ok());
    EXPECT_TRUE(reset());
    EXPECT_EQ(Own(anna, "GetStatistica"), R"([{"Giorno":3,"Giocate":0,"Vinte":0,"Punti":0}])");
    EXPECT_FALSE(reset());
}

TEST_F(Tournament, AReentryPaidAndNotYetUsedIsNotChargedAgain)
{
    const auto reenter = [&](const char* variante) {
        const TableContext table{variante, "", "", 0};
        return Ask(anna, RunFunction{"RIENTRA_TORNEO_4104", {{"Gemme", 100}}, false, table}).Ok();
    };
    const auto gems = [&] { return server.Balance(anna.id, GemmeCode); };
    const int start = gems();
    // Both calls succeed, and only one of them is charged, because the first credit is still
    // unused.
    ASSERT_TRUE(reenter("Monte") && reenter("Monte"));
    EXPECT_EQ(gems(), start - 100) << "the second is the retry of a lost reply";
    ASSERT_TRUE(reenter("Classica"));
    EXPECT_EQ(gems(), start - 200) << "a credit serves its own variant";
    Played(anna, TipoGiocatore::Chiamante, true);
    Played(anna, TipoGiocatore::Chiamante, true);
    ASSERT_TRUE(Script(anna, "AzzeraStatistica", {{"PLAYFABID", anna.id}}).Ok());
    ASSERT_TRUE(reenter("Monte"));
    EXPECT_EQ(gems(), start - 300) << "the credit was used by the new session";
    // A refused variant must not cost anything, so the balance is checked again after it.
    EXPECT_FALSE(reenter("Briscola"));
    EXPECT_EQ(gems(), start - 300);
}

TEST_F(Tournament, ARefusedTournamentOrPrizeRouteSaysWhoAndWhereInTheLog)
{
    // No game was dealt at T7, so the server has nothing to match this result with.
    const Form noGame{{"PLAYFABID", anna.id}, {"GIOCATE", 1}, {"VINTE", 1}, {"PUNTI", 50}, {"IDTAVOLO", "T7"}};
    const Form prize{{"APP", "ZARN"},
                     {"TITOLO", "Hai ricevuto un regalo"},
                     {"DESCRIZIONE", "Grazie per aver Giocato a:Monte Starter"},
                     {"FROM", "TIMER"},
                     {"TO", anna.id},
                     {"RICOMPENSA", 50},
                     {"TIPO", 0},
                     {"VIDEO", 1}};
    // The requests are stored as functions and sent in the loop below, so that each one's log
    // lines can be collected apart from the others.
    const struct {
        std::function<HttpResponse()> request;
        QString path;
        QString table;
    } cases[]{
        {[&] { return Script(anna, "UpdateStatistica", noGame); }, "/ZARN/Api/Torneo/UpdateStatistica.php", "T7"},
        {[&] {
             return Script(anna, "AzzeraStatistica", {{"PLAYFABID", anna.id}});
         },
         "/ZARN/Api/Torneo/AzzeraStatistica.php", ""},
        {[&] {
             return Script(anna, "IncMontepremi", {{"CHIPS", 1000}});
         },
         "/ZARN/Api/Torneo/IncMontepremi.php", ""},
        {[&] { return Post(anna, "/ZARN/Api/Ricompense/Add.php", prize); }, "/ZARN/Api/Ricompense/Add.php", ""},
        {[&] {
             return Post(anna, "/ZARN/Api/Ricompense/RitiraPremio.php", {{"ID", 12345}});
         },
         "/ZARN/Api/Ricompense/RitiraPremio.php", ""},
        {[&] {
             return Ask(anna, RunFunction{"RICOMPENSA_4104", {{"Gemme", 50}, {"Chips", 0}}});
         },
         "RICOMPENSA_4104", ""},
        {[&] {
             return Ask(anna, SetStatistics{{{"PUNTI_TORNEO_Monte_Daily", 10}}});
         },
         "SetStatistics", ""},
        {[&] {
             const json::object manche{{"Variante", "Monte"}, {"Punti", 0}, {"Team_PlayFabId", WriteJson(anna.id)}};
             return Ask(anna, RunFunction{"PUBBLICA_PUNTI_TORNEO_4302", manche});
         },
         "PUBBLICA_PUNTI_TORNEO_4302", ""},
    };
    for (const auto& [request, path, table] : cases) {
        SCOPED_TRACE(path.toStdString());
        LoggedLines log;
        const HttpResponse response = request();
        // Some routes refuse with an error status and others with a body of 0, and either counts
        // as a refusal here.
        EXPECT_TRUE(!response.Ok() || response.body == "0") << response.body.toStdString();
        const QStringList refusals = log.Take().filter("Refused ");
        ASSERT_EQ(refusals.size(), 1) << refusals.join('\n').toStdString();
        EXPECT_THAT(refusals[0].toStdString(), testing::HasSubstr(path.toStdString()));
        EXPECT_THAT(refusals[0].toStdString(), testing::HasSubstr(anna.id.toStdString()));
        // The table appears in the line only where the request named one, which is the first case.
        EXPECT_EQ(refusals[0].contains(" at the table T7"), !table.isEmpty());
    }
}

TEST_F(Tournament, ThePoolsTakeEachPaidFeeOnce)
{
    const auto increment = [&](int chips) { return Script(anna, "IncMontepremi", {{"CHIPS", chips}}).Ok(); };
    EXPECT_FALSE(increment(1000)) << "no fee paid";
    // Every seat pays, so Anna has a fee to pool from this game and, as one of the others, from
    // Bruno's game on Monday.
    Played(anna, TipoGiocatore::Chiamante, true);
    ASSERT_TRUE(increment(1000));
    EXPECT_FALSE(increment(1000));
    MoveTo({2026, 3, 9});
    Played(bruno, TipoGiocatore::Chiamante, true);
    EXPECT_FALSE(increment(-1000));
    ASSERT_TRUE(increment(1000));
    EXPECT_FALSE(increment(1000));
    // The first fee belongs to the week before, so the week holds 1000 while the month and the
    // season hold both.
    EXPECT_EQ(Own(anna, "GetMontepremi"), R"([{"Settimana":1000,"Mese":2000,"Stagione":2000}])");
}

TEST_F(Tournament, AFeeGoesIntoThePoolOfTheDayOnWhichItsGameWasDealtWhateverDayThePostNames)
{
    // On a Monday, a post that names Sunday would put the fee into last week's pool, which no player sees any longer.
    MoveTo({2026, 3, 9});
    Played(anna, TipoGiocatore::Chiamante, true);
    // The post names Sunday, but the game was dealt on Monday, and the fee must follow the game.
    ASSERT_TRUE(Script(anna, "IncMontepremi", {{"CHIPS", 1000}}, 1).Ok());
    EXPECT_EQ(Own(anna, "GetMontepremi"), R"([{"Settimana":1000,"Mese":1000,"Stagione":1000}])");
}

TEST_F(Tournament, AFeeThatCameBackDoesNotGoIntoThePool)
{
    // Built by hand and not with Dealt(), because here the client itself pays the fee and asks for
    // it back.
    server::GameRecord game{.table = "T1",
                            .game = 1,
                            .idMatch = 1,
                            .variante = VarianteGioco::Monte,
                            .modalita = ModalitaGioco::Torneo,
                            .everySeatTaken = true};
    game.options.StartAsta = 81;
    for (const Caller& seated : Seated())
        game.seats.push_back({.player = seated.id, .role = TipoGiocatore::Avversario});
    server.Get().games.Dealt(game);
    // Table and game number repeat those of the record above, which tie the payment and the refund
    // to that game.
    const TableContext table{"Monte", "Torneo", "T1", 1};
    ASSERT_TRUE(Ask(anna, RunFunction{"VERSA_DIRITTO_TORNEO_4104", {{"Chips", 1000}}, true, table}).Ok());
    // Called off before the auction: the fee comes back, and then the client asks to pool it.
    game.ending = server::GameEnding::Suspended;
    server.Get().games.Ended(game);
    ASSERT_TRUE(Ask(anna, RunFunction{"SALVAGENTE_TORNEO_4104", {{"Chips", 1000}}, true, table}).Ok());
    EXPECT_FALSE(Script(anna, "IncMontepremi", {{"CHIPS", 1000}}).Ok());
    EXPECT_EQ(Own(anna, "GetMontepremi"), R"([{"Settimana":0,"Mese":0,"Stagione":0}])");
}

} // namespace
} // namespace zarn::test
