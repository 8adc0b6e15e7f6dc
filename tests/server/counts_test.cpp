// Counts, objectives, prizes and the tournament go by the games that the server refereed, whatever a client posts.

#include "core/records/boards.h"
#include "core/records/dates.h"
#include "core/records/objectives.h"
#include "core/records/rewards.h"
#include "platform/wire/leaderboard_messages.h"
#include "server_fixture.h"

namespace zarn::test {
namespace {

using server::GameEnding;
using server::GameRecord;
using server::SeatOutcome;
using enum TipoGiocatore;

// The tests post to the first two scripts, which answer Ok without moving a count. What the server
// really counted is read through the third.
const QString AddGames = "/ZARN/Api/Statistiche/Add.php";
const QString SetGames = "/ZARN/Api/Statistiche/Aggiorna.php";
const QString GetGames = "/ZARN/Api/Statistiche/Get.php";

// Signs up five players and feeds finished games straight into the server's `games`, first `Dealt`
// and then `Ended`, without any client playing them. Tests then compare what the scripts and
// boards report with what was recorded.
struct Counts : ServerFixture {
    Counts()
    {
        // The order matters: `Game` seats the players by index, so Anna is the caller, Bruno her
        // partner, and Carla, Dario and Elsa the opponents.
        for (const char* name : {"Anna", "Bruno", "Carla", "Dario", "Elsa"})
            players.push_back(SignUp(name));
    }

    /// A game of Monte at `table` in which Anna calls with the bid and takes the points, her partner Bruno none.
    GameRecord Dealt(const QString& table, ModalitaGioco modalita, int bid, int callersPoints)
    {
        GameRecord game = Game(table, modalita, bid, callersPoints);
        // The server learns of the deal here, and the returned record must later go to `End`.
        // Tournament tests use the gap between the two to pay fees.
        server.Get().games.Dealt(game);
        return game;
    }

    // Builds the record without telling the server, so that a test can change its options or seats
    // before it passes the record to `games.Dealt` itself.
    GameRecord Game(const QString& table, ModalitaGioco modalita, int bid, int callersPoints)
    {
        // The map gives 0 for a new table, so the first game at each table is number 1 and the
        // next 2. The fixed match number 7 is the one that `Pay` names for tournament fees.
        GameRecord game{.table = table,
                        .game = ++games[table],
                        .idMatch = 7,
                        .variante = VarianteGioco::Monte,
                        .modalita = modalita,
                        .bid = bid};
        game.options = ConfiguredOptions(modalita);
        // Set after the configured options are copied, since the assignment above would overwrite
        // it. 81 is the lowest bid that the tests use with these records.
        game.options.StartAsta = 81;
        const std::array roles{Chiamante, Compagno, Avversario, Avversario, Avversario};
        for (std::size_t seat = 0; seat < roles.size(); ++seat)
            game.seats.push_back({.player = players[seat].id, .role = roles[seat]});
        game.seats[0].points = callersPoints;
        // The first opponent takes whatever the caller left, so the points add up to 120: a caller
        // with 90 leaves 30.
        game.seats[2].points = 120 - callersPoints;
        // Both flags describe a full table that paid its entries. The test of a player alone in
        // his room clears the first.
        game.everySeatTaken = true;
        game.entryPaid = true;
        return game;
    }

    // Reads the options from the running server's own title data, so a record matches its mode
    // unless a test alters it.
    OpzioniTavoloModel ConfiguredOptions(ModalitaGioco modalita, VarianteGioco variante = VarianteGioco::Monte)
    {
        return test::ConfiguredOptions(server.Get().config.Title(), variante, modalita);
    }

    // Takes the record by value: the outcomes are written into a copy, and the caller's record
    // stays as it was dealt.
    void End(GameRecord game, GameEnding ending = GameEnding::Result)
    {
        game.ending = ending;
        // Reaching the bid is enough: 91 points win a bid of 91. Only the caller's seat is read,
        // because `Game` gives the partner no points.
        const bool callersWin = game.seats[0].points >= game.bid;
        for (server::GameSeat& seat : game.seats) {
            const bool callersSide = seat.role != Avversario;
            // A seat wins when its side matches the winning side. With 40 points for a bid of 81
            // `callersWin` is false, so the three opponents, whose `callersSide` is false too,
            // win, while caller and partner lose. A refund overrides this whatever the points.
            seat.outcome = ending == GameEnding::Refund ? SeatOutcome::Refunded
                           : callersSide == callersWin  ? SeatOutcome::Won
                                                        : SeatOutcome::Lost;
        }
        server.Get().games.Ended(game);
    }

    // Deals and ends in one step, for tests that need nothing to happen in between.
    void Play(const QString& table, ModalitaGioco modalita, int bid, int callersPoints)
    {
        End(Dealt(table, modalita, bid, callersPoints));
    }

    // Returns the raw body, so the tests compare the exact JSON, including the "null" of a player
    // without counts.
    QByteArray CountsOf(const Caller& player) { return Get(player, GetGames, {{"PLAYFABID", player.id}}).body; }

    // Gives the value of the board's first entry, whoever holds it, and 0 for an empty board. Anna
    // merely asks; Bruno, who wins with her, may hold the same value.
    int Wins(const QString& board)
    {
        const auto entries = Read<LeaderboardReply>(Ask(anna(), GetLeaderboard{board})).Leaderboard;
        return entries.empty() ? 0 : entries.front().StatValue;
    }

    /// Anna's claim of the games-played prize of `game`, such as "Monte Starter", as her client posts it.
    int ClaimGamesPlayedPrize(const QString& game)
    {
        // The claimed game is named only inside the description text. The status tells the result:
        // 200 when the prize is granted, 403 or another error when it is refused. A granted prize
        // shows up in `Rewards` as 50.
        return Post(anna(), "/ZARN/Api/Ricompense/Add.php",
                    {{"APP", "ZARN"},
                     {"TITOLO", "Hai ricevuto un regalo"},
                     {"DESCRIZIONE", "Grazie per aver Giocato a:" + game},
                     {"FROM", "TIMER"},
                     {"TO", anna().id},
                     {"RICOMPENSA", 50},
                     {"TIPO", 0},
                     {"VIDEO", 1}})
            .status;
    }

    // A reference into `players`, which stays valid because the vector does not grow after the
    // constructor.
    const Caller& anna() const { return players[0]; }

    std::vector<Caller> players;
    // The number of the last game made at each table.
    std::map<QString, int> games;
};

TEST_F(Counts, PostedCountsRaiseNothingAndRecordedGamesCountAsTheClientCountsThem)
{
    const Form posted{
        {"PLAYFABID", anna().id}, {"VARIANTE", "Monte"}, {"MODALITA", "Hard"}, {"INIZIATE", 1}, {"VITTORIE", 1}};
    // Large enough that any trace of it in the counts or on the board would be plain.
    const Form set{
        {"PLAYFABID", anna().id}, {"VARIANTE", "Monte"}, {"MODALITA", "Hard"}, {"INIZIATE", 5000}, {"VITTORIE", 5000}};
    EXPECT_TRUE(Post(anna(), SetGames, set).Ok());
    EXPECT_TRUE(Post(anna(), AddGames, posted).Ok());
    // The posts were accepted, yet no row exists and the board is empty.
    EXPECT_EQ(CountsOf(anna()), "null");
    EXPECT_EQ(Wins(BoardName::WeeklyWins), 0);

    // Anna wins the first Hard game with 90 points, loses the second with 40, and has the third
    // refunded, which counts neither as started nor as won. That makes 2 started and 1 won. The
    // tournament game adds a win but no started game.
    Play("T1", ModalitaGioco::Hard, 81, 90);
    Play("T1", ModalitaGioco::Hard, 81, 40);
    End(Dealt("T1", ModalitaGioco::Hard, 81, 0), GameEnding::Refund);
    Play("T2", ModalitaGioco::Torneo, 81, 90);
    EXPECT_EQ(CountsOf(anna()), R"([{"Variante":"Monte","Modalita":"Hard","Iniziate":2,"Vittorie":1},)"
                                R"({"Variante":"Monte","Modalita":"Torneo","Iniziate":0,"Vittorie":1}])");
    // Carla sits against Anna, so she wins the game that Anna lost. She lost the tournament game,
    // which leaves her no tournament row at all, as a started one is not counted there.
    EXPECT_EQ(CountsOf(players[2]), R"([{"Variante":"Monte","Modalita":"Hard","Iniziate":2,"Vittorie":1}])");
    // One win in Hard and one in the tournament: the weekly board adds up the modes.
    EXPECT_EQ(Wins(BoardName::WeeklyWins), 2);
}

TEST_F(Counts, ObjectivesPayOnlyWhatTheServerCounted)
{
    // Claims `count` for each objective in the server's configuration, so the post covers whatever
    // objectives the title data lists.
    const auto save = [&](const QString& day, int count) {
        Form form{{"PLAYFABID", anna().id}, {"DATA", day}};
        for (const ObbiettivoDataModel& objective : server.Get().config.Title().ListaObbiettivi.Items)
            form.emplace_back(objective.Obbiettivo, count);
        return Post(anna(), "/ZARN/Api/Users/SaveObbiettivi.php", form);
    };
    const auto load = [&](const QString& day) {
        return Get(anna(), "/ZARN/Api/Users/LoadObbiettivi.php", {{"PLAYFABID", anna().id}, {"DATA", day}}).Text();
    };
    // Both days come from the fixture's clock, so they agree with the server's idea of today.
    const QString today = DateToString(clock.WallClock().date());
    const QString yesterday = DateToString(clock.WallClock().date().addDays(-1));
    // Claims for today and for a past day are answered Ok, but they must neither pay a reward nor
    // leave a row to load.
    EXPECT_TRUE(save(today, 100).Ok());
    EXPECT_TRUE(save(yesterday, 100).Ok());
    EXPECT_TRUE(Rewards(anna()).empty());
    EXPECT_EQ(load(today), "null");

    // Won as the caller: once by a breath, once with every point.
    Play("T1", ModalitaGioco::Starter, 91, 91);
    // The three games give 3 played as caller and 2 won. 91 points for a bid of 91 is the narrow
    // win, 120 the win with every point, and 60 the loss.
    Play("T1", ModalitaGioco::Starter, 91, 120);
    Play("T1", ModalitaGioco::Starter, 91, 60);
    const QString counted = ToJson(std::vector{ObbiettiviDB{
        .DATA = today, .GiocaChiamante = 3, .VinciChiamante = 2, .VinciSoffioChiamante = 1, .CappottoChiamante = 1}});
    EXPECT_EQ(load(today), counted);
    // Four counters of Anna's rose, and each brought one reward. Bruno won and lost the same games
    // but is paid by amounts of his own, so the role decides which objectives apply.
    EXPECT_EQ(Rewards(anna()), (std::vector{30, 100, 3000, 10000}));
    EXPECT_EQ(Rewards(players[1]), (std::vector{20, 75, 3000, 8000})) << "the partner's";
    // Posting more, and then zero, must neither raise nor reset what the games counted.
    EXPECT_TRUE(save(today, 100).Ok());
    EXPECT_TRUE(save(today, 0).Ok());
    EXPECT_EQ(load(today), counted);
    EXPECT_EQ(Rewards(anna()).size(), 4U) << "each once a day";
    EXPECT_EQ(load(yesterday), "null");
}

TEST_F(Counts, TheGamesPlayedPrizeComesWithTheTwentiethRecordedGame)
{
    const auto claim = [&] { return ClaimGamesPlayedPrize("Monte Starter"); };
    // If these 19 posted games counted, the first recorded one would already complete the twenty,
    // and the claim after nineteen recorded games would succeed.
    const Form posted{
        {"PLAYFABID", anna().id}, {"VARIANTE", "Monte"}, {"MODALITA", "Starter"}, {"INIZIATE", 19}, {"VITTORIE", 0}};
    ASSERT_TRUE(Post(anna(), SetGames, posted).Ok());
    EXPECT_EQ(claim(), 403);
    // Runs for 1 to 19, one game short of the prize.
    for (int game = 1; game < 20; ++game)
        Play("T1", ModalitaGioco::Starter, 81, 90);
    EXPECT_EQ(claim(), 403) << "the 19th game";
    Play("T1", ModalitaGioco::Starter, 81, 90);
    EXPECT_EQ(claim(), 200);
    // The second claim after the twentieth game is refused, so the prize is paid once.
    EXPECT_EQ(claim(), 403);
    // The twenty wins also pay objectives, so the test counts the rewards of 50 instead of
    // comparing the whole list.
    EXPECT_EQ(std::ranges::count(Rewards(anna()), 50), 1) << "beside the objectives of twenty won games";
}

TEST_F(Counts, AGameAtATableWhoseMoneyIsNotItsModesCountsForNoBoardObjectiveOrPrize)
{
    // Twenty games at a table that its creator wrote without an entry would pay the games-played prize for nothing,
    // and every objective beside it; one that opens below its mode's bids lets a caller win with fewer points.
    const struct {
        ModalitaGioco modalita;
        const char* prize;
        // Changes one option of an otherwise configured table, so that a refusal can be traced to
        // that option alone.
        std::function<void(OpzioniTavoloModel&)> make;
    } tables[]{
        {ModalitaGioco::Starter, "Monte Starter", [](OpzioniTavoloModel& options) { options.IngressoGemme = 0; }},
        {ModalitaGioco::Hard, "Monte Hard", [](OpzioniTavoloModel& options) { options.StartAsta = 71; }},
    };
    for (const auto& [modalita, prize, make] : tables) {
        SCOPED_TRACE(prize);
        for (int game = 0; game < 20; ++game) {
            // Uses `Game` rather than `Dealt`, because the options must be altered before the
            // server sees the record. The prize's name also serves as the table's, which keeps the
            // two cases on separate tables.
            GameRecord made = Game(prize, modalita, 81, 120);
            make(made.options);
            server.Get().games.Dealt(made);
            // Anna wins each game with 120 points, so a single one that counted would show in the
            // checks below.
            End(made);
        }
        // Checked after each case, so the second case starts from nothing, as the first did.
        EXPECT_EQ(CountsOf(anna()), "null");
        EXPECT_EQ(Wins(BoardName::WeeklyWins), 0);
        EXPECT_THAT(Rewards(anna()), testing::IsEmpty());
        EXPECT_EQ(ClaimGamesPlayedPrize(prize), 403);
    }

    // The counterpart: the same players and points at an unaltered table do count, so the empty
    // results above come from the options.
    Play("T2", ModalitaGioco::Starter, 81, 120);
    EXPECT_EQ(CountsOf(anna()), R"([{"Variante":"Monte","Modalita":"Starter","Iniziate":1,"Vittorie":1}])");
    EXPECT_EQ(Wins(BoardName::WeeklyWins), 1);
    EXPECT_THAT(Rewards(anna()), testing::Not(testing::IsEmpty())) << "the objectives of a game at a true table";
}

TEST_F(Counts, TwoPlayerMatchesCountUnderTheirOwnVariantAndForNoBoardObjectiveOrPrize)
{
    // Twenty matches, as many as earn the prize in the five-player game. Anna wins 1 to 18, draws
    // 19 and wins 20 because Bruno leaves.
    for (int match = 1; match <= 20; ++match) {
        GameRecord game{.table = "D1",
                        .game = match,
                        .idMatch = 1,
                        .variante = VarianteGioco::Briscola,
                        .modalita = ModalitaGioco::Starter,
                        .options = ConfiguredOptions(ModalitaGioco::Starter, VarianteGioco::Briscola),
                        .everySeatTaken = true,
                        .entryPaid = true};
        // The points stay at 70 to 50 even in the drawn match, and no roles are given. The counts
        // below follow the outcomes, not the points.
        game.seats = {{.player = anna().id, .points = 70}, {.player = players[1].id, .points = 50}};
        server.Get().games.Dealt(game);
        game.ending = match == 20 ? GameEnding::Abandonment : GameEnding::Result;
        const bool drawn = match == 19;
        game.seats[0].outcome = match == 20 ? SeatOutcome::WonByAbandonment
                                : drawn     ? SeatOutcome::Drawn
                                            : SeatOutcome::Won;
        game.seats[1].outcome = match == 20 ? SeatOutcome::Left : drawn ? SeatOutcome::Drawn : SeatOutcome::Lost;
        server.Get().games.Ended(game);
    }
    // All twenty count as started. The 18 wins and the one by abandonment make 19; the draw adds
    // no win to either player.
    EXPECT_EQ(CountsOf(anna()), R"([{"Variante":"Briscola","Modalita":"Starter","Iniziate":20,"Vittorie":19}])");
    EXPECT_EQ(CountsOf(players[1]), R"([{"Variante":"Briscola","Modalita":"Starter","Iniziate":20,"Vittorie":0}])");
    EXPECT_EQ(Wins(BoardName::Wins), 0);
    EXPECT_EQ(Wins(BoardName::WeeklyWins), 0);
    EXPECT_THAT(Rewards(anna()), testing::IsEmpty()) << "no objective counts a two-player match";
    // Any refusal will do here, so the test asks for a status of at least 400 rather than a
    // particular one.
    EXPECT_GE(ClaimGamesPlayedPrize("Briscola Starter"), 400) << "the two-player client earns no games-played prize";
    EXPECT_THAT(Rewards(anna()), testing::IsEmpty());
}

struct TournamentGames : Counts {
    TournamentGames()
    {
        server.EditTitleData("04300_TORNEO", [](json::value& torneo) { torneo.at("Monte").at("MaxPartite") = 3; });
        // Everyone starts from 10000, so after a fee of 1000 the balance is 9000, and a refund
        // brings it back to exactly 10000.
        for (const Caller& player : players)
            server.SetBalance(player.id, ChipsCode, 10000);
    }

    HttpResponse Script(const Caller& caller, const QString& name, Form form)
    {
        return TournamentScript(caller, name, std::move(form));
    }

    // Posts one played game of `player` in the name of `caller` and returns the status. This
    // overload would hide the fixture's `Post`, hence the using-declaration after it.
    int Post(const Caller& caller, const Caller& player, int won, int points, const QString& table = "")
    {
        return Script(
                   caller, "UpdateStatistica",
                   {{"PLAYFABID", player.id}, {"GIOCATE", 1}, {"VINTE", won}, {"PUNTI", points}, {"IDTAVOLO", table}})
            .status;
    }
    using ServerFixture::Post;

    std::optional<BackendErrorCode> Pay(const Caller& player, const QString& table, const QString& name = "VERSA")
    {
        // The match number must agree with the 7 in the records. "VERSA" pays the fee and another
        // name asks for it back; an empty result means that the call succeeded.
        const TableContext context{"Monte", "Torneo", table, 7};
        return ErrorOf(Ask(player, RunFunction{name == "VERSA" ? "VERSA_DIRITTO_TORNEO_4104" : "SALVAGENTE_TORNEO_4104",
                                               {{"Chips", 1000}},
                                               true,
                                               context}));
    }

    QByteArray Session(const Caller& player)
    {
        return Script(player, "GetStatistica", {{"PLAYFABID", player.id}}).body;
    }
};

TEST_F(TournamentGames, AloneInHisOwnRoomAPlayerPostsNothing)
{
    GameRecord alone = Game("mine", ModalitaGioco::Torneo, 81, 120);
    // Leaves Anna alone at a table that was never full. The game is still dealt and ended, so the
    // server knows it and must refuse it for its empty seats.
    alone.seats.resize(1);
    alone.everySeatTaken = false;
    server.Get().games.Dealt(alone);
    End(alone);
    // Taken after the game is recorded, so the comparison covers just the refused calls.
    const QStringList before = Snapshot();
    EXPECT_EQ(Pay(anna(), "mine"), BackendErrorCode::NotAuthorized);
    for (int game = 0; game < 3; ++game)
        EXPECT_EQ(Post(anna(), anna(), 1, 5), 403);
    EXPECT_EQ(Script(anna(), "IncMontepremi", {{"CHIPS", 1000}}).status, 403);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(TournamentGames, AGameCountsOnceForEachSeatThatPaidAndAtItsOwnPoints)
{
    const GameRecord game = Dealt("T1", ModalitaGioco::Torneo, 91, 100);
    // Stops before the fifth seat, which leaves Elsa without a fee.
    for (std::size_t seat = 0; seat < 4; ++seat)
        ASSERT_EQ(Pay(players[seat], "T1"), std::nullopt);
    // Answered as a success but charged once: the balance is 9000, not 8000.
    ASSERT_EQ(Pay(players[0], "T1"), std::nullopt) << "a repeat";
    EXPECT_EQ(server.Balance(anna().id, ChipsCode), 9000);
    End(game);
    EXPECT_EQ(Post(anna(), anna(), 1, 20), 403) << "Elsa did not pay";
    EXPECT_EQ(Script(anna(), "IncMontepremi", {{"CHIPS", 1000}}).status, 200) << "but Anna did";

    // A second game at the same table with the same match number. It differs by its game number,
    // and this time all five pay.
    const GameRecord paid = Dealt("T1", ModalitaGioco::Torneo, 91, 100);
    for (const Caller& player : players)
        ASSERT_EQ(Pay(player, "T1"), std::nullopt);
    // The first game's fee has already been used for its own increment, so this one rests on the
    // new fee.
    EXPECT_EQ(Script(anna(), "IncMontepremi", {{"CHIPS", 1000}}).status, 200);
    EXPECT_EQ(Script(anna(), "IncMontepremi", {{"CHIPS", 1000}}).status, 403) << "one fee, one increment";
    EXPECT_EQ(Pay(anna(), "T1", "SALVAGENTE"), BackendErrorCode::NotAuthorized) << "the game goes on";
    End(paid);
    EXPECT_EQ(Pay(anna(), "T1", "SALVAGENTE"), BackendErrorCode::NotAuthorized) << "nor after its result";
    // The caller wins 5 points, twice for his role, twice again for a bid of 91.
    EXPECT_EQ(Post(anna(), anna(), 1, 10), 400);
    EXPECT_EQ(Post(anna(), anna(), 0, 20), 400);
    EXPECT_EQ(Post(anna(), anna(), 1, 20), 200);
    const QStringList counted = Snapshot();
    EXPECT_EQ(Post(anna(), anna(), 1, 20), 200) << "a repeat";
    EXPECT_EQ(Snapshot(), counted) << "which moves nothing";
    EXPECT_EQ(Post(players[2], players[2], 0, 0), 200);
    // Just the second game is in the session. The first, won with the same points, was refused.
    EXPECT_EQ(Session(anna()), R"([{"Giorno":3,"Giocate":1,"Vinte":1,"Punti":20}])");
    // Anna's two fees each allowed one increment of 1000, hence 2000 for each period.
    EXPECT_EQ(Script(anna(), "GetMontepremi", {}).body, R"([{"Settimana":2000,"Mese":2000,"Stagione":2000}])");
}

TEST_F(TournamentGames, OnlyACalledOffGameGivesItsFeeBackAndOnlyOnce)
{
    const GameRecord game = Dealt("T1", ModalitaGioco::Torneo, 81, 100);
    for (const Caller& player : players)
        ASSERT_EQ(Pay(player, "T1"), std::nullopt);
    End(game, GameEnding::Refund);
    EXPECT_EQ(Pay(anna(), "T1", "SALVAGENTE"), std::nullopt);
    EXPECT_EQ(Pay(anna(), "T1", "SALVAGENTE"), std::nullopt) << "a repeat";
    // 10000 less the fee of 1000 plus one refund. A second refund would have made it 11000.
    EXPECT_EQ(server.Balance(anna().id, ChipsCode), 10000);
    EXPECT_EQ(Post(anna(), anna(), 1, 5), 403);
}

} // namespace
} // namespace zarn::test
