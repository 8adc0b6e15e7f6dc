/*
 * Plays whole games in a simulated world where scripted visitors fill the tables at which one
 * person, Anna, wants to play. Each visitor gets a client, a persona and the shared set of
 * scripted ids, which is how the tests tell visitors from people. The tests run the world until a
 * scene or a condition is reached, then compare the clients with each other and with the server.
 * Visitors are declared after the world and the set they work with, and so are destroyed before
 * them.
 */
#include "core/records/tournament_rules.h"
#include "duel/lobby/briscola_crea_tavolo_manager.h"
#include "duel/lobby/briscola_tavoli_manager.h"
#include "duel/results/end_match_briscola.h"
#include "match/ending/fine_partita_manager.h"
#include "players/visitor.h"
#include "support/client/briscola_player.h"
#include "support/client/scripted_player.h"
#include "support/client/seating.h"
#include "support/client/tournaments.h"

namespace zarn::test {
namespace {

using testing::Each;

// Four personas and Anna make the five of a full table.
constexpr std::array<tools::Persona, 4> Personas{
    {{"Peppino", false}, {"Assunta", true}, {"Gennaro", false}, {"Rosalia", true}}};

/// The operator verifies a visitor's account, which he needs to found a team.
tools::AccountVerification VerifiedBy(World& world)
{
    // The world is held by reference, so the returned function must not outlive it.
    return [&world](const QString& player) { EXPECT_TRUE(world.server.Admin({"verify", player}).ok); };
}

/// A person, Anna, and the visitors who keep her company, in one world.
struct Visitors : testing::Test {
    // A count above four makes at() throw. Every call starts again from the first persona, so a
    // second call would repeat names.
    void Invite(int count)
    {
        for (int number = 0; number < count; ++number)
            visitors.emplace_back(world.AddClient(), Personas.at(std::size_t(number)), scripted);
    }

    // Anna must be in a room already, since the others are matched by her room's name. She comes
    // first in the result, which lets callers skip her with subspan(1).
    std::vector<Client*> AtTable()
    {
        std::vector<Client*> seated{&anna};
        for (Client& client : world.clients)
            if (&client != &anna && client.Rooms().InRoom() &&
                client.Rooms().CurrentRoom().name == anna.Rooms().CurrentRoom().name)
                seated.push_back(&client);
        return seated;
    }

    /// Every counter at the table agrees with the server once the settlement is through.
    void ExpectSettled(const std::vector<Client*>& seated)
    {
        // The world runs on before the comparison, so that answers still under way can reach the
        // counters.
        world.Run(5);
        for (Client* client : seated) {
            SCOPED_TRACE((*client)->player.DisplayName.toStdString());
            EXPECT_EQ(World::Counters(*client), world.ServerBalances(*client));
        }
    }

    World world;
    // Members are initialised in the order they are declared, so the world has to stand above this
    // line.
    Client& anna = *AddPlayers(world, 1).front();
    std::set<QString> scripted;
    // A deque leaves its elements in place when it grows at the end, so a visitor never moves once
    // it is made.
    std::deque<tools::Visitor> visitors;
};

TEST_F(Visitors, FillAFivePlayerTableAndPlayItIntoTheNextGame)
{
    Invite(4);
    SeatAt(world, {&anna}, TableOf(anna, VarianteGioco::Classica));
    ScriptedPlayer person(anna, 7, {.thinkSeconds = 1, .naps = 0});
    ASSERT_TRUE(world.RunUntilScene(anna, "Game", 600)) << anna.SceneName().toStdString();

    const std::vector<Client*> seated = AtTable();
    ASSERT_EQ(seated.size(), SeatCount);
    for (const Client* visitor : std::span(seated).subspan(1))
        EXPECT_TRUE(scripted.contains(visitor->Id()));
    // Taken once the first game has begun and compared after the second, so the two games together
    // must have changed Anna's balances.
    const Amounts before = world.ServerBalances(anna);

    ASSERT_TRUE(world.RunUntilScene(anna, "EndMatch", 1200)) << anna.SceneName().toStdString();
    ExpectSettled(seated);
    ASSERT_TRUE(world.RunUntilScene(anna, "Game", 120)) << anna.SceneName().toStdString();
    world.Run(1);
    // The same IdMatch everywhere shows that the whole table went on into one game, rather than
    // each client into some other.
    for (const Client* client : seated) {
        EXPECT_EQ(client->SceneName(), "Game");
        EXPECT_EQ(client->GetApp().match.IdMatch, anna.GetApp().match.IdMatch);
    }

    // After the second game Anna goes, and the visitors play no game among themselves.
    ASSERT_TRUE(world.RunUntilScene(anna, "EndMatch", 1200)) << anna.SceneName().toStdString();
    // Kept before Anna leaves, because afterwards her current room can no longer tell which table
    // was meant.
    const QString table = anna.Rooms().CurrentRoom().name;
    ASSERT_TRUE(anna.Scene<FinePartitaManager>());
    anna.Scene<FinePartitaManager>()->OnClickEsci();
    // The list from the first game is used again, so clients that leave the table now are still
    // compared with the server.
    ExpectSettled(seated);
    EXPECT_NE(world.ServerBalances(anna), before);
    // A client counts as gone when it is in no room or in one of another name, so a visitor who
    // has moved on to a different table does not hold this up.
    const auto gone = [&] {
        return std::ranges::none_of(seated, [&](const Client* client) {
            return client->Rooms().InRoom() && client->Rooms().CurrentRoom().name == table;
        });
    };
    EXPECT_TRUE(world.RunUntil(gone, 60));
    for (const Client* visitor : std::span(seated).subspan(1))
        EXPECT_NE(visitor->SceneName(), "Game");
}

TEST_F(Visitors, FillATwoPlayerTableAndPlayTwoMatches)
{
    Invite(2);
    OpenBriscolaTables(world, anna);
    anna.Scene<BriscolaTavoliManager>()->OnClickCreaTavolo();
    anna.Popup<BriscolaCreaTavoloManager>()->OnClickCreaTavoloLibero();
    Reach(world, anna, "Salotto");
    BriscolaPlayer person(anna, 7);
    ASSERT_TRUE(world.RunUntilScene(anna, "Briscola", 600)) << anna.SceneName().toStdString();

    const std::vector<Client*> seated = AtTable();
    ASSERT_EQ(seated.size(), 2U);
    EXPECT_TRUE(scripted.contains(seated[1]->Id()));
    const Amounts before = world.ServerBalances(anna);

    // The popup can be open while the outcome is still Aperto, so both are asked. It turns false
    // again when the popup closes, which the loop below uses to see the next match begin.
    const auto settled = [this] {
        const auto* end = anna.Popup<EndMatchBriscola>();
        return end && end->Risultato().Esito != EsitoBriscola::Aperto;
    };
    // The entry stays on the counters alone until the match is settled, so they are compared before Anna asks for
    // the next one; the visitor asks first.
    for (int match = 1; match <= 2; ++match) {
        SCOPED_TRACE(match);
        ASSERT_TRUE(world.RunUntil(settled, 1200)) << anna.SceneName().toStdString();
        ExpectSettled(seated);
        // Anna may ask for another match only between the comparison and the next start. Switching
        // this off again keeps her waiting at the end of the second match until its counters are
        // compared.
        person.habits.playsAgain = true;
        // The scene name alone could still be that of the finished match, since a match ends in a
        // popup.
        ASSERT_TRUE(world.RunUntil([&] { return !settled() && anna.SceneName() == "Briscola"; }, 120));
        person.habits.playsAgain = false;
    }
    // The loop also waits for a new start after match 2, so a third match is running here and both
    // players are still seated.
    EXPECT_NE(world.ServerBalances(anna), before);
    EXPECT_THAT(AtTable(), testing::SizeIs(2));
}

// The visitors found their own teams, which an operator approves, and pay their manche as anybody does.
TEST(VisitorsInTournaments, FillTheTablesOfBothTournaments)
{
    constexpr VarianteGioco Monte = VarianteGioco::Monte;
    for (const ModalitaGioco modalita : {ModalitaGioco::Torneo, ModalitaGioco::TorneoTeam}) {
        SCOPED_TRACE(NameOf(modalita).toStdString());
        World world;
        Client& anna = *AddPlayers(world, 1).front();
        if (modalita == ModalitaGioco::TorneoTeam)
            FoundTeam(world, {&anna}, "I Leoni di Romagna", "Chi non carica non vince mai");
        std::set<QString> scripted;
        std::deque<tools::Visitor> visitors;
        QStringList approved;
        for (const tools::Persona& persona : Personas) {
            // The operator approves each team as soon as he is asked and notes its founder, so the
            // list later shows who founded one.
            visitors.emplace_back(
                world.AddClient(), persona, scripted,
                [&](const QString& founder) {
                    approved << founder;
                    EXPECT_TRUE(world.server.Admin({"approve-team", founder}).ok);
                },
                VerifiedBy(world));
        }
        world.Run(10);

        // The condition also does work: each check takes Anna a step further, and it holds once
        // all clients, hers included, are in the game.
        const auto atTable = [&] {
            StepTowardsTournament(anna.GetApp(), Monte, modalita);
            return std::ranges::all_of(world.clients,
                                       [](const Client& client) { return client.SceneName() == "Game"; });
        };
        // ADD_FAILURE goes on while FAIL returns, so every client gets its line before the test
        // ends.
        if (!world.RunUntil(atTable, 120)) {
            for (const Client& client : world.clients)
                ADD_FAILURE() << client->player.DisplayName.toStdString() << " in " << client.SceneName().toStdString()
                              << " " << client.toasts.join("; ").toStdString() << " team "
                              << client->player.Team.TeamName.toStdString() << " " << client->player.Team.Approvato;
            FAIL();
        }

        const auto& players = anna.Rooms().CurrentRoom().players;
        ASSERT_THAT(players, testing::SizeIs(SeatCount));
        for (const Client& client : world.clients) {
            if (&client == &anna)
                continue;
            SCOPED_TRACE(client->player.DisplayName.toStdString());
            EXPECT_TRUE(scripted.contains(client.Id()));
            EXPECT_TRUE(std::ranges::count(players, client.Id(), &RoomPlayer::userId));
            EXPECT_EQ(client.SceneName(), "Game");
            // A visitor has to be the founder of the team he plays for, which rules out that he
            // merely joined Anna's or another visitor's.
            if (modalita == ModalitaGioco::TorneoTeam) {
                EXPECT_TRUE(IsApproved(client->player.Team));
                EXPECT_EQ(client->player.Team.Fondatore_PlayFabId, client.Id());
                EXPECT_TRUE(client->player.StatisticaTeam[Monte].DirittoVersato);
                EXPECT_TRUE(approved.contains(client.Id()));
            }
        }
        // The tournament for single players must not lead anybody to found a team.
        if (modalita == ModalitaGioco::Torneo) {
            EXPECT_THAT(approved, testing::IsEmpty());
        }
    }
}

// Peppino's teams are all turned down and Assunta's first one is: she founds another and sits in, he gives up the team
// tournament after his last name, and neither founds a team for every look at the table.
TEST(VisitorsInTournaments, FoundAnotherTeamAfterARefusalAndGiveUpAfterTheLast)
{
    World world;
    Client& anna = *AddPlayers(world, 1).front();
    FoundTeam(world, {&anna}, "I Leoni di Romagna", "Chi non carica non vince mai");
    std::set<QString> scripted;
    std::deque<tools::Visitor> visitors;
    std::map<QString, int> asked;
    for (const tools::Persona& persona : std::span(Personas).first(2)) {
        visitors.emplace_back(
            world.AddClient(), persona, scripted,
            [&, female = persona.female](const QString& id) {
                // The count rises with each request, before persona.female is looked at. Assunta's
                // first gives 1 > 1, a refusal, and her second 2 > 1, an approval; Peppino is
                // refused whatever his count.
                const bool approved = ++asked[id] > 1 && female;
                EXPECT_TRUE(world.server.Admin({approved ? "approve-team" : "reject-team", id}).ok);
            },
            VerifiedBy(world));
    }
    // Anna's client was added first and has place 0; the visitors follow in the order of Personas.
    Client& peppino = world.clients.at(1);
    Client& assunta = world.clients.at(2);

    // Anna may not be at a table yet while she is still on her way, so her room is asked for as
    // well.
    const auto seated = [&anna](const Client& client) {
        return client.Rooms().InRoom() && anna.Rooms().InRoom() &&
               client.Rooms().CurrentRoom().name == anna.Rooms().CurrentRoom().name;
    };
    ASSERT_TRUE(world.RunUntil(
        [&] {
            StepTowardsTournament(anna.GetApp(), VarianteGioco::Monte, ModalitaGioco::TorneoTeam);
            return seated(assunta);
        },
        900))
        << assunta.SceneName().toStdString() << " " << assunta->player.Team.TeamName.toStdString();
    EXPECT_TRUE(IsApproved(assunta->player.Team));
    EXPECT_EQ(assunta->player.Team.TeamName, "Amici di " + assunta->player.DisplayName);
    EXPECT_EQ(asked[assunta.Id()], 2);
    // As many requests as the operator was asked to decide: no look at the table sent another one.
    EXPECT_EQ(assunta.http.Sent("AddTeam.php").size(), 2);

    // Runs on long after Assunta sits, so that Peppino can use up his names and a fourth attempt
    // would show in the counts.
    world.Run(600);
    EXPECT_TRUE(seated(assunta));
    EXPECT_FALSE(seated(peppino));
    EXPECT_FALSE(IsApproved(peppino->player.Team));
    EXPECT_EQ(asked[peppino.Id()], 3);
    EXPECT_EQ(peppino.http.Sent("AddTeam.php").size(), 3);
    // Three teams need two removals, one before each new founding; the last refusal is followed by
    // none.
    EXPECT_EQ(peppino.http.Sent("EliminaGiocatore.php").size(), 2);
}

} // namespace
} // namespace zarn::test
