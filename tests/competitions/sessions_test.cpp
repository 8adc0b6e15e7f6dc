/*
 * Plays complete tournament sessions and team manches with five clients against one server, and
 * compares what the players' screens, their balances and the boards say. The configuration is cut
 * to two games per session, so a test combines PlayOut, where scripted players finish a game, with
 * Abandon, where the fifth player leaves, or BreakOff, where the server restarts. Scores reach the
 * boards only after the second game, so the order of those calls decides what each test proves.
 * All waiting is done by running the world until a condition holds.
 */
#include "community/tournament/variante_torneo_manager.h"
#include "core/records/rewards.h"
#include "lobby/connection/riconnesione.h"
#include "match/ending/outcome_panels.h"
#include "platform/wire/leaderboard_messages.h"
#include "support/client/scripted_player.h"
#include "support/client/seating.h"
#include "support/client/tournaments.h"
#include "support/printers.h"

#include <QTemporaryDir>

namespace zarn::test {
namespace {

using testing::Contains;

constexpr VarianteGioco Classica = VarianteGioco::Classica;

/// Sessions and manches of two games: one is played out, and in the other Elisabetta leaves.
struct WholeSession : testing::Test {
    // The limit of two games is set before the players are added.
    explicit WholeSession(std::optional<QDir> dataFolder = std::nullopt) : world(1, std::move(dataFolder))
    {
        ShortenSessions();
        players = AddPlayers(world, 5);
    }

    /// The server holds this change of its configuration in memory only, so it is made again after a restart.
    void ShortenSessions()
    {
        world.server.EditTitleData("04300_TORNEO",
                                   [](json::value& torneo) { torneo.at("Classica").at("MaxPartite") = 2; });
        // The team configuration is addressed by position: entry 2 must be the Classica variant
        // that the tests play.
        world.server.EditTitleData("04302_TORNEO_TEAM",
                                   [](json::value& torneo) { torneo.at("ListaVarianti").at(2).at("MaxPartite") = 2; });
    }

    bool AllIn(const QString& scene) const
    {
        return std::ranges::all_of(players, [&](const Client* player) { return player->SceneName() == scene; });
    }

    void PlayOut(ModalitaGioco modalita)
    {
        EnterTournamentGame(world, players, Classica, modalita);
        // A deque keeps its elements in place as it grows, so each script stays at its address
        // while the later ones are added.
        std::deque<ScriptedPlayer> scripts;
        for (Client* player : players)
            scripts.emplace_back(*player, scripts.size(), Habits{.naps = 0, .playsOn = false});
        // The scripts are local, so the game must reach its end and the players their way back
        // before this method returns.
        ASSERT_TRUE(world.RunUntil([&] { return AllIn("EndMatch"); }, 900));
        const char* entrance = modalita == ModalitaGioco::Torneo ? "VariantiTorneoZarn" : "TavoliTeam";
        ASSERT_TRUE(world.RunUntil([&] { return AllIn(entrance); }, 120));
        world.Run(2);
    }

    /// She leaves as soon as the fees are paid, before anybody has a role.
    void Abandon(ModalitaGioco modalita)
    {
        const auto chips = [&] { return Leaver()->currencies.Chips.Target(); };
        const auto gems = [&] { return Leaver()->currencies.Gemme.Target(); };
        const std::pair before(chips(), gems());
        EnterTournamentGame(world, players, Classica, modalita);
        // Either balance may change, depending on which currency the fee is paid in, so the two
        // are compared as a pair.
        ASSERT_TRUE(world.RunUntil([&] { return std::pair(chips(), gems()) != before; }));
        world.Run(1);
        Leaver()->navigator.LoadScene("Menu");
        // Gives the server and the four who stayed time to deal with the departure.
        world.Run(30);
    }

    std::map<QString, int> Board(const QString& name)
    {
        std::map<QString, int> scores;
        // The request goes through the leaver's client, but the result holds every entry returned,
        // keyed by player id; an empty map means that nothing has been posted.
        const auto board = world.Await(Leaver()->backend.Call(GetLeaderboard{name}));
        for (const LeaderboardEntry& entry : board->Leaderboard)
            scores[entry.PlayFabId] = entry.StatValue;
        return scores;
    }

    /// The server restarts once every fee of a game is paid, and each player goes back to his table and is refunded.
    void BreakOff(ModalitaGioco modalita)
    {
        const auto paid = [&] {
            return std::pair(Leaver()->currencies.Chips.Target(), Leaver()->currencies.Gemme.Target());
        };
        const auto before = paid();
        EnterTournamentGame(world, players, Classica, modalita);
        ASSERT_TRUE(world.RunUntil([&] { return paid() != before; }));
        // Only the leaver's payment was observed, so the other four get one more second to pay
        // before the restart.
        world.Run(1);
        world.RestartServer();
        // Has to follow the restart at once, before the clients come back, or the manche would
        // last longer than two games.
        ShortenSessions();
        ASSERT_TRUE(world.RunUntil([&] {
            return std::ranges::all_of(players, [](Client* player) { return player->Popup<Riconnesione>(); });
        }));
        for (Client* player : players)
            player->Popup<Riconnesione>()->OnckickRejoin();
        // Waits until all five have the refund in front, since the loop below uses each popup
        // without a check.
        ASSERT_TRUE(world.RunUntil(
            [&] {
                return std::ranges::all_of(players,
                                           [](Client* player) { return player->Popup<RimborsoManager>() != nullptr; });
            },
            120));
        for (Client* player : players) {
            player->Popup<RimborsoManager>()->OnClickContinua();
            (*player)->navigator.LoadScene("Menu");
        }
        world.Run(30);
    }

    // The last of the five; PlayOut treats this player like the others, and only Abandon sends
    // them away.
    Client& Leaver() { return *players[4]; }

    World world;
    std::vector<Client*> players;
};

TEST_F(WholeSession, OfTheTournamentReachesTheBoardsThePrizeAndANewSession)
{
    PlayOut(ModalitaGioco::Torneo);
    std::map<QString, int> expected;
    int winners = 0;
    for (const Client* player : players) {
        const ObbiettivoTorneoDataModel& session = (*player)->player.StatisticaTorneo.at(Classica);
        EXPECT_EQ(session.Giocate, 1);
        // In a single game a player has points above zero exactly when he won it.
        EXPECT_EQ(session.Punti > 0, session.Vinte == 1);
        winners += session.Vinte;
        // The standing after game one plus the effect of the game to come: 3 for each player who
        // stays and minus 14 for the leaver. With 20 points so far, that makes 23 or 6.
        expected[player->Id()] = session.Punti + (player == &Leaver() ? -14 : 3);
    }
    EXPECT_GT(winners, 0);
    // One game of two is played, so the session is unfinished and not yet on the board.
    EXPECT_TRUE(Board("PUNTI_TORNEO_Classica_Daily").empty());

    Abandon(ModalitaGioco::Torneo);
    for (const auto& [period, name] : EnumMembers<EnumNomeClassifica>())
        EXPECT_EQ(Board(BoardName::Tournament(Classica, period)), expected) << name;
    // Everyone is down 2000 from the starting million after two games, the leaver as well.
    for (const Client* player : players)
        EXPECT_EQ(world.ServerBalances(*player).Chips, 998'000);
    Client& anna = *players[0];
    EXPECT_EQ(world.Await(PostTorneo(anna.GetApp().core, "GetMontepremi.php", Classica)).body,
              R"([{"Settimana":10000,"Mese":10000,"Stagione":10000}])");

    EnterTournamentGame(world, players, Classica, ModalitaGioco::Torneo);
    EXPECT_EQ(world.ServerBalances(anna).Gemme, 9900);
    // Entering a third game opens a fresh session, so the games played start again at 0.
    EXPECT_EQ(anna->player.StatisticaTorneo.at(Classica).Giocate, 0);

    const auto week = world.Await(anna->backend.Call(GetLeaderboard{"PUNTI_TORNEO_Classica_Weekly"}));
    // The inner dereference of the iterator gives a pointer to a client, the outer one the client
    // itself.
    Client& winner = **std::ranges::find(players, week->Leaderboard.at(0).PlayFabId, &Client::Id);
    world.clock.SetWallClock(world.clock.WallClock().addDays(5));
    world.Run(61);
    // Signing in again brings the medal, awarded while the world ran on, into the player's own
    // data.
    world.SignInAgain(winner);
    EXPECT_EQ(winner->player.GetMedaglie(Classica, ModalitaGioco::Torneo), (Medaglie{1, 0, 0}));
    const auto box = ReadRows<RicompeseAppDataModel>(world.Await(
        winner->web.Post(winner->web.Urls().Ricompense + "GetRicompense.php", {{"PLAYFABID", winner.Id()}})));
    for (const int prize : {1000, 100'000})
        EXPECT_THAT(box.value(), Contains(testing::Field(&RicompeseAppDataModel::Ricompensa, prize)));
}

TEST_F(WholeSession, OfTheTeamTournamentCountsForEachPlayersTeam)
{
    FoundTeam(world, {players[0], players[1]}, "Leoni", "");
    FoundTeam(world, {players[2], players[3], players[4]}, "Assi", "");
    OpenTeamTables(world, players, Classica);
    // Here the abandoned game comes first, so the leaver still completes the second one and the
    // manche closes normally.
    Abandon(ModalitaGioco::TorneoTeam);
    PlayOut(ModalitaGioco::TorneoTeam);

    std::map<QString, int> manches;
    std::map<QString, int> teams;
    for (const Client* player : players) {
        const StatisticaTorneoDataModel& manche = (*player)->player.StatisticaTeam.at(Classica);
        EXPECT_EQ(manche.Iniziate, 2);
        EXPECT_EQ(manche.Completate, player == &Leaver() ? 1 : 2);
        const int entry = (*player)->title.FindMode(Classica, ModalitaGioco::TorneoTeam)->Posta.IngresssoChips;
        // Points are the chips won or lost since the starting million, with the entry fee added
        // back for each completed game. The leaver gets it back once only, so the fee of the
        // abandoned game stays in his points as a loss.
        EXPECT_EQ(manche.Punti, world.ServerBalances(*player).Chips - 1'000'000 + manche.Completate * entry);
        // The board also takes 5000 off for leaving, which Punti itself does not contain.
        manches[player->Id()] = manche.Punti - (player == &Leaver() ? 5000 : 0);
        // A team is known by its founder's id, and its score is the sum of its members' results on
        // the board.
        teams[(*player)->player.Team.Fondatore_PlayFabId] += manches[player->Id()];
    }
    EXPECT_EQ(Board(BoardName::DailyManche(Classica)), manches);
    EXPECT_EQ(Board(BoardName::WeeklyTeams(Classica)), teams);
}

TEST_F(WholeSession, OfTheTeamTournamentIsOnTheBoardsThoughItsLastGameWasLeft)
{
    FoundTeam(world, players, "Leoni", "");
    OpenTeamTables(world, players, Classica);
    PlayOut(ModalitaGioco::TorneoTeam);
    // The other way round from the test before: the manche ends with the abandoned game and must
    // reach the boards all the same.
    Abandon(ModalitaGioco::TorneoTeam);
    ASSERT_TRUE(world.RunUntil([&] {
        // Four and not five, because the leaver went to the menu.
        return std::ranges::count_if(players,
                                     [](const Client* player) { return player->SceneName() == "TavoliTeam"; }) == 4;
    }));

    // Each board shows what the player's own screen shows for his manche, the leaver's penalty included.
    const VarianteTorneoTeamDataModel& torneo = *Leaver()->title.TorneoTeam.Find(Classica);
    std::map<QString, int> manches;
    int team = 0;
    for (const Client* player : players) {
        const StatisticaTorneoDataModel& manche = (*player)->player.StatisticaTeam.at(Classica);
        EXPECT_EQ(manche.Iniziate, 2);
        EXPECT_EQ(manche.Completate, player == &Leaver() ? 1 : 2);
        manches[player->Id()] = manche.GetPunti(torneo);
        team += manche.GetPunti(torneo);
    }
    EXPECT_EQ(Board(BoardName::DailyManche(Classica)), manches);
    // All five are in the one team, so a single entry under the founder carries their sum.
    EXPECT_EQ(Board(BoardName::WeeklyTeams(Classica)), (std::map<QString, int>{{players[0]->Id(), team}}));
}

struct DataFolder {
    QTemporaryDir data;
};

// Base classes are built in the order listed, so the temporary folder exists when the world
// receives its path, and it is removed only after the world is gone.
struct RestartedSession : DataFolder, WholeSession {
    RestartedSession() : WholeSession(QDir(data.path())) {}
};

TEST_F(RestartedSession, OfTheTeamTournamentCountsNoGameThatARestartBrokeOffOnTheScreenOrTheBoards)
{
    FoundTeam(world, players, "Leoni", "");
    OpenTeamTables(world, players, Classica);
    BreakOff(ModalitaGioco::TorneoTeam);
    // A refunded game is no game: the manche is still to be played, on the screen and at the server alike.
    for (const Client* player : players) {
        SCOPED_TRACE(player->Id().toStdString());
        const StatisticaTorneoDataModel& manche = (*player)->player.StatisticaTeam.at(Classica);
        EXPECT_EQ(manche.Iniziate, 0);
        EXPECT_EQ(manche.Completate, 0);
        // The refund is complete: the balance is back at the starting million.
        EXPECT_EQ(world.ServerBalances(*player).Chips, 1'000'000);
    }
    EXPECT_TRUE(Board(BoardName::DailyManche(Classica)).empty());

    PlayOut(ModalitaGioco::TorneoTeam);
    // Two full games are needed after the broken one. Had that one been counted, the manche would
    // have closed a game early and the counts below would not be 2.
    PlayOut(ModalitaGioco::TorneoTeam);
    const VarianteTorneoTeamDataModel& torneo = *Leaver()->title.TorneoTeam.Find(Classica);
    std::map<QString, int> manches;
    for (const Client* player : players) {
        const StatisticaTorneoDataModel& manche = (*player)->player.StatisticaTeam.at(Classica);
        EXPECT_EQ(manche.Iniziate, 2);
        EXPECT_EQ(manche.Completate, 2);
        manches[player->Id()] = manche.GetPunti(torneo);
    }
    EXPECT_EQ(Board(BoardName::DailyManche(Classica)), manches);
}

} // namespace
} // namespace zarn::test
