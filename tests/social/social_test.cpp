/*
 * Plays friendships, blocking, teams, chat reports and the voice panel with several signed-in
 * clients that share one simulated server. A test usually acts through one client's Window,
 * clicking controls by name, and then looks at the other client's model, its window or the
 * balances on the server. A client's model is its own copy: it follows the server after an awaited
 * load, a new sign-in or a run of the world, so those calls between clicks matter. Failures are
 * set per request name with http.Fail and last until Heal. The five-player voice test brings its
 * own table instead of the fixture.
 */
#include "community/friends/amici_manager.h"
#include "community/reports/abuso_chat_manager.h"
#include "community/voice/voice_manager.h"
#include "core/records/report_state.h"
#include "support/client/briscola_player.h"
#include "support/client/seating.h"
#include "support/client/simulated_table.h"
#include "support/client/tournaments.h"
#include "support/window/window.h"

#include <QTemporaryDir>

namespace zarn::test {
namespace {

using testing::ElementsAre;

struct SocialScreens : testing::Test {
    // Must start where the side menu can be opened. The two clicks on OnClickMenu hit different
    // controls: the first opens the side menu, the last the card of the player found. The search
    // scene stays beneath the card. Part of a name is enough, so "massi" finds WMassimiliano88.
    static void OpenCardOf(Window& window, const QString& name)
    {
        window.Click("OnClickMenu");
        window.Click("OnClickCercaUtente");
        window.Type("InputCerca", name);
        window.Click("OnClickCerca");
        window.Click("OnClickMenu");
    }

    // The other player asks and this one accepts, through the web calls and without any screen.
    // Both then load their lists, so the two models agree whatever the online notification does. A
    // failed ASSERT leaves just this helper, and the calling test goes on.
    void Befriend(Client& player, Client& other)
    {
        world.Await(other->web.InviaRichiestaAmicizia(player->player.Ref()));
        ASSERT_TRUE(world.Await(player->web.AccettaAmico(other->player.Ref())));
        world.Await(player->web.LoadAmici());
        world.Await(other->web.LoadAmici());
    }

    /// The main menu anew, as a verified player.
    void ToMenu(Client& client)
    {
        // The verification happens on the server, and the client's copy of the account is set by
        // hand so that it agrees without a new sign-in.
        EXPECT_TRUE(world.server.Admin({"verify", client.Id()}).ok);
        client->player.Account.TipoAccount = "PREMIUM";
        client->navigator.LoadScene("Menu");
        world.Run(1);
    }

    /// Back at the menu, where the Social button counts the friend requests that wait for the player, into Social.
    void OpenSocial(Window& window, Client& client, int waiting)
    {
        ToMenu(client);
        // Gives the count time to arrive after the menu has loaded; ToMenu runs just long enough
        // for the scene.
        world.Run(2);
        EXPECT_EQ(window.Find("Social")->property("count"), waiting);
        window.Click("Social");
    }

    World world;
    std::vector<Client*> players = AddPlayers(world, 3);
    Client& anna = *players[0];
    Client& massimo = *players[1];
    Client& carla = *players[2];
};

TEST_F(SocialScreens, TwoPlayersFindEachOtherAndBecomeFriends)
{
    {
        // Both windows are gone at the end of this block, before the players sign in again.
        Window window(world, anna);
        window.Click("OnClickAmici");
        EXPECT_TRUE(window.Shows("Nessun Amico"));
        window.Screenshot("friends-empty");
        window.Click("OnClickCercaUtente");
        EXPECT_EQ(anna.SceneName(), "CercaUtente") << "the empty list leads to the search";
        window.Click("Back");
        OpenCardOf(window, "massi");
        window.Screenshot("player-card");
        window.Click("OnClickRchiediAmicizia");
        // The card is opened a second time from the search result, and the repeated request is
        // answered by a toast of its own.
        window.Click("OnClickMenu");
        window.Click("OnClickRchiediAmicizia");
        EXPECT_THAT(anna.toasts, ElementsAre("RICHIESTA INVIATA", "RICHIESTA GIA INVIATA"));
        // Reads one party out of the request as it was sent. That shows what the server was given,
        // not what the client's model holds.
        const auto party = [&](const char* field) {
            return FromJson<PlayerAmicoDataModel>(anna.http.LastFields("InviaRichiestaAmicizia.php")[field]).value();
        };
        EXPECT_EQ(ToJson(party("MITTENTE").avatarUrl), ToJson(anna->player.avatarImageUrl));
        EXPECT_EQ(ToJson(party("DESTINATARIO").avatarUrl), ToJson(massimo->player.avatarImageUrl))
            << "as the card has fetched it";
        // A failed search leaves the earlier results on the screen. The failure is never healed
        // here, but it concerns this one request, so the Social screens below work.
        anna.http.Fail("CercaUtente.php");
        window.Click("OnClickCerca");
        EXPECT_EQ(anna.toasts.last(), "errore:0 SERVER NON RAGGIUNGIBILE")
            << "in Italian, not in the network library's words";
        EXPECT_TRUE(window.Shows("WMassimiliano88"));
        window.Screenshot("search");
        window.Click("Back");
        window.Click("Social");
        window.Screenshot("social-empty");
        window.Click("Tab1");
        EXPECT_TRUE(window.Shows("10-06-2026"));
        window.Screenshot("social-sent");

        // Massimo now has two requests waiting, Anna's and Carla's. The newest stands first, so
        // the refusal takes Carla's and leaves Anna's to be accepted.
        world.Await(carla->web.InviaRichiestaAmicizia(massimo->player.Ref()));
        Window other(world, massimo);
        OpenSocial(other, massimo, 2);
        other.Screenshot("social-received");
        other.Click("OnClickRifiuta");
        massimo.http.Fail("AddAmico.php");
        other.Click("OnClickAccetta");
        // The single deletion is the one from refusing Carla. Had the failed acceptance also
        // deleted its request, there would be two, and Anna's row could not be accepted after
        // Heal.
        EXPECT_EQ(massimo.http.Sent("EliminaRichiesta.php").size(), 1) << "the request outlives a failed acceptance";
        massimo.http.Heal();
        other.Click("OnClickAccetta");
        EXPECT_FALSE(other.IsVisible("OnClickAccetta"));
        other.Click("Back");
        EXPECT_EQ(massimo.SceneName(), "Menu");
        // Coming back from Social to the menu shows an ad.
        EXPECT_TRUE(massimo.GetApp().ads.Showing());
    }
    // A new sign-in makes the friendships come from the server, not from what the clients
    // remembered while clicking. Carla, who was refused, must not be among Massimo's friends.
    for (Client* player : players)
        world.SignInAgain(*player);
    world.Run(3);
    EXPECT_TRUE(anna->player.IsMyFriend(massimo.Id()));
    EXPECT_TRUE(massimo->player.IsMyFriend(anna.Id()));
    EXPECT_FALSE(massimo->player.IsMyFriend(carla.Id()));
}

TEST_F(SocialScreens, AFriendWithAnUnreadableAvatarStillHasHisRow)
{
    Befriend(anna, massimo);
    // These two friends exist in Anna's model alone. One avatar is broken JSON and the other is
    // missing, and neither may cost the friend his row or stop the rows after it.
    anna->player.Amici.push_back({.PlayFabId = carla.Id(), .DisplayName = "Senzavolto", .AvatarUrl = "{non è json"});
    anna->player.Amici.push_back({.PlayFabId = "sconosciuto", .DisplayName = "Vuoto", .AvatarUrl = ""});
    // The screen then shows the list as it was read, not as the server has it.
    anna.http.Fail("GetListaAmici.php");
    Window window(world, anna);
    window.Click("OnClickAmici");
    // Massimo and the two added by hand.
    EXPECT_EQ(window.FindAll("DeleteButton").size(), 3);
    EXPECT_TRUE(window.Shows("Senzavolto"));
    EXPECT_TRUE(window.Shows("Vuoto"));
}

TEST_F(SocialScreens, AcceptingOneOfTwoCrossedRequestsEndsBoth)
{
    // Anna and Massimo have each asked the other, and Carla has asked Anna. Anna therefore sees
    // two received requests and one sent.
    world.Await(anna->web.InviaRichiestaAmicizia(massimo->player.Ref()));
    world.Await(massimo->web.InviaRichiestaAmicizia(anna->player.Ref()));
    world.Await(carla->web.InviaRichiestaAmicizia(anna->player.Ref()));
    {
        Window window(world, anna);
        window.Click("Social");
        ASSERT_EQ(window.FindAll("OnClickAccetta").size(), 2);
        window.Click("OnClickAccetta", 1); // Massimo's: the newest, Carla's, stands first
        world.Run(1);
        EXPECT_FALSE(window.Shows(massimo->player.Ref().DisplayName));
        window.Click("Tab1");
        // Accepting Massimo's request also removes the one Anna had sent him, which would
        // otherwise wait for an answer between two friends.
        EXPECT_TRUE(window.Shows("Nessuna richiesta di amicizia inviata."));
        window.Click("Tab0");
        EXPECT_TRUE(window.Shows(carla->player.Ref().DisplayName)) << "Carla's request is no concern of theirs";
    }
    Window other(world, massimo);
    // The same seen from the other side: nothing waits for Massimo, and his own sent request has
    // gone too.
    OpenSocial(other, massimo, 0);
    other.Click("Tab1");
    EXPECT_TRUE(other.Shows("Nessuna richiesta di amicizia inviata."));
    world.Await(massimo->web.LoadAmici());
    EXPECT_TRUE(massimo->player.IsMyFriend(anna.Id()));
}

TEST_F(SocialScreens, LongListsOfFriendsRequestsAndResultsScroll)
{
    std::vector<Client*> many;
    for (const char* name :
         {"Pierfrancesco19", "Mariantonietta7", "Massimiliano123", "Gianfrancesco88", "Annamaria198755",
          "Bartolomeo12345", "Maddalena123456", "Costantino65432", "Ermenegildo1234"}) {
        Client& other = world.AddPlayer(name);
        many.push_back(&other);
        // Each of the nine becomes Anna's friend and also asks Massimo, so one loop fills both her
        // friends list and his received requests.
        Befriend(anna, other);
        world.Await(other->web.InviaRichiestaAmicizia(massimo->player.Ref()));
    }
    // Standing at a table list is what makes a player count as online for his friends. The first
    // of them also opens a table, so his row names the table instead.
    for (Client* other : many)
        OpenTableList(world, *other, VarianteGioco::Classica);
    many.front()->GetApp().lobby.connection.CreateTavolo(TableOf(*many.front(), VarianteGioco::Classica));
    world.Run(2);

    Window window(world, anna);
    window.Click("OnClickAmici");
    EXPECT_EQ(anna->player.Amici.size(), many.size());
    window.Screenshot("friends-many");
    window.Click("Back");
    window.Click("OnClickChips");
    window.Click("VarianteClassica");
    window.Click("OnClickAmiciOnLine");
    EXPECT_TRUE(window.Shows("Al tavolo Pierfrancesco19"));
    window.Screenshot("friends-online-many");
    // Escape closes the list of friends online; the two steps back then lead from the table list
    // to the menu, where the search is opened.
    window.PressEscape();
    window.Click("Back");
    window.Click("Back");
    window.Click("OnClickMenu");
    window.Click("OnClickCercaUtente");
    // A single letter gives a long result: eight of the nine names contain an "a", Ermenegildo1234
    // being the exception.
    window.Type("InputCerca", "a");
    window.Click("OnClickCerca");
    window.Screenshot("search-many");
    // The blocked players are put into the client's model directly. Nothing is sent to the server,
    // as the test is about the length of the list.
    for (const Client* other : many)
        anna->player.BlackList.Items.push_back({other->Id(), (*other)->player.DisplayName, "28-12-2026"});
    window.Click("Back");
    window.Click("Social");
    window.Click("Tab2");
    EXPECT_TRUE(window.Shows("Bloccato il 28-12-2026"));
    window.Screenshot("social-blocked-many");

    Window other(world, massimo);
    // Nine requests are waiting, one from each player added above.
    OpenSocial(other, massimo, int(many.size()));
    other.Screenshot("social-received-many");
}

TEST_F(SocialScreens, FriendsMeetAtATableOfTheirOwnThenHideAndPart)
{
    Befriend(anna, massimo);
    Window host(world, anna);
    Window window(world, massimo);
    const auto toTables = [](Window& at) {
        at.Click("OnClickChips");
        at.Click("VarianteClassica");
    };
    // Massimo arrives first, while Anna is not yet at a table list, so his list of friends online
    // is still empty.
    toTables(window);
    window.Click("OnClickAmiciOnLine");
    window.Screenshot("friends-online-empty");
    toTables(host);
    host.Click("OnClickCreaTavolo");
    host.Click("OnClickCreaTavoloAmici");
    world.Run(2);
    EXPECT_TRUE(window.Shows("Al tavolo Anna"));
    window.Screenshot("friends-online");
    // The list of friends lies over the table list and has to be closed before the table can be
    // entered.
    window.PressEscape();
    window.Click("OnClickEntra");
    EXPECT_EQ(anna.Rooms().CurrentRoom().PlayerCount(), 2);
    Window stranger(world, carla);
    toTables(stranger);
    // A stranger is shown the friends-only table, but cannot enter it.
    ASSERT_TRUE(stranger.IsVisible("OnClickEntra"));
    EXPECT_FALSE(stranger.IsEnabled("OnClickEntra"));

    window.Click("Back");
    host.Click("Back");
    host.Click("OnClickModalita");
    host.Click("OnClickAmici");
    // Whether a friend shows himself comes with the friends list, so that is loaded afresh before
    // looking. The popup is closed again, which leaves the window ready for the next call.
    const auto seesAnna = [&] {
        world.Await(massimo->web.LoadAmici());
        window.Click("OnClickAmiciOnLine");
        const bool seen = window.IsVisible("friendOnline");
        window.PressEscape();
        return seen;
    };
    EXPECT_TRUE(seesAnna());
    // The switch in a single row and the two buttons for the whole list act on the same setting:
    // showing everyone turns the row's switch back on, and hiding everyone hides Anna from Massimo
    // again.
    host.Click("OnchangeVisibile");
    EXPECT_FALSE(seesAnna());
    host.Click("VisibileTutti");
    EXPECT_TRUE(host.Find("OnchangeVisibile")->property("checked").toBool());
    EXPECT_TRUE(seesAnna());
    host.Click("OnClickNascondiTutti");
    EXPECT_FALSE(seesAnna());

    host.Click("DeleteButton");
    host.Click("OnClickConferma");
    EXPECT_TRUE(host.Shows("Nessun Amico"));
    // Deleting ends the friendship on both sides; Massimo learns of it with his next load.
    world.Await(massimo->web.LoadAmici());
    EXPECT_TRUE(massimo->player.Amici.empty());
    host.Click("Back");
    // Back returns to the scene from which the friends were opened, here Modalita and not the
    // menu.
    EXPECT_EQ(anna.SceneName(), "Modalita");
}

TEST_F(SocialScreens, TheTournamentScreenSeesAFriendWaitingAtATableList)
{
    Befriend(anna, massimo);
    Window friendWindow(world, massimo);
    // Massimo sits at no table. Waiting at the table list is enough to be seen from the tournament
    // screen.
    friendWindow.Click("OnClickChips");
    friendWindow.Click("VarianteClassica");
    Window window(world, anna);
    window.Click("OnClickTorneo");
    window.Click("OnClickAmiciOnLine");
    world.Run(2);
    EXPECT_TRUE(window.IsVisible("friendOnline"));
    EXPECT_TRUE(window.Shows(massimo->player.DisplayName));
    window.Screenshot("tournament-friends-online");
}

TEST_F(SocialScreens, AnAcceptedFriendIsInTheListsOfBoth)
{
    world.Await(anna->web.InviaRichiestaAmicizia(massimo->player.Ref()));
    ToMenu(massimo);
    Window other(world, massimo);
    other.Click("Social");
    other.Click("OnClickAccetta");
    world.Run(2);
    // Checks the one who accepted first, then the one who asked. Neither list is loaded by hand;
    // each scene has to show the friend by itself.
    for (Client* side : {&massimo, &anna}) {
        (*side)->navigator.LoadScene("Amici");
        world.Run(1);
        EXPECT_EQ(side->Scene<AmiciManager>()->ListaAmici()->rowCount(), 1) << side->SceneName().toStdString();
    }
}

TEST_F(SocialScreens, AnAcceptedFriendReachesTheRequesterAtOnceWhileHeIsOnline)
{
    world.Await(anna->web.InviaRichiestaAmicizia(massimo->player.Ref()));
    Window window(world, anna);
    // Anna must be online before the request is accepted, because this test is about the news
    // reaching a client that is already connected.
    window.Click("OnClickChips");
    window.Click("VarianteClassica");

    ToMenu(massimo);
    Window other(world, massimo);
    other.Click("Social");
    other.Click("OnClickAccetta");
    world.Run(1);
    EXPECT_TRUE(anna->player.IsMyFriend(massimo.Id())) << "without opening Amici";
    // Massimo leaves Social and goes to a table list himself, since a friend who is not there
    // would not show as online.
    ToMenu(massimo);
    world.Run(2);
    other.Click("OnClickChips");
    other.Click("VarianteClassica");
    window.Click("OnClickAmiciOnLine");
    world.Run(2);
    EXPECT_TRUE(window.IsVisible("friendOnline"));
    EXPECT_TRUE(window.Shows(massimo->player.DisplayName));
}

TEST_F(SocialScreens, ARequesterFindsHisAcceptedFriendInTheTableListsAndAmongTheFriendsOnline)
{
    for (Client* requester : {&anna, &carla})
        world.Await((*requester)->web.InviaRichiestaAmicizia(massimo->player.Ref()));
    ToMenu(massimo);
    {
        Window other(world, massimo);
        other.Click("Social");
        other.Click("OnClickAccetta");
        world.Run(2);
        // The first acceptance removes its row, so the same click now finds the remaining request.
        other.Click("OnClickAccetta");
        world.Run(2);
    }
    massimo->navigator.LoadScene("Menu");
    world.Run(1);
    Window friendWindow(world, massimo);
    friendWindow.Click("OnClickChips");
    friendWindow.Click("VarianteClassica");

    // Both requesters were online all along, with the lists that they read before.
    {
        // Anna comes by the table list and Carla by the tournament screen, so both ways of
        // learning about the new friend are covered. Neither calls LoadAmici herself.
        Window window(world, anna);
        window.Click("OnClickChips");
        window.Click("VarianteClassica");
        world.Run(2);
        EXPECT_TRUE(anna->player.IsMyFriend(massimo.Id())) << "a friends-only table of his would stay closed";
    }
    Window window(world, carla);
    window.Click("OnClickTorneo");
    window.Click("OnClickAmiciOnLine");
    world.Run(2);
    EXPECT_TRUE(window.Shows(massimo->player.DisplayName));
}

TEST_F(SocialScreens, AFriendsRowGoesOnlyOnceTheServerFunctionHasRemovedHim)
{
    Befriend(anna, carla);
    anna->navigator.LoadScene("Amici");
    AmiciManager& amici = *anna.Scene<AmiciManager>();
    anna.http.Fail("RimuoviAmico");
    // In the first pass the removal fails, and one row stays on both sides. Heal at the end of the
    // pass lets the second removal succeed, which leaves none.
    for (const int rowsLeft : {1, 0}) {
        amici.OnDelete(carla.Id());
        world.Run(1);
        world.Await(carla->web.LoadAmici());
        EXPECT_EQ(amici.ListaAmici()->rowCount(), rowsLeft);
        EXPECT_EQ(carla->player.Amici.size(), rowsLeft);
        anna.http.Heal();
    }
    // The rows on the screen and the friends in the player's model are separate: the removal takes
    // the row away and leaves the model as it was.
    EXPECT_TRUE(anna->player.IsMyFriend(carla.Id())) << "until the list is loaded again";
}

TEST_F(SocialScreens, TheVoicePanelIsForAccountsWithVoiceAndFollowsTheConnection)
{
    App& app = anna.GetApp();
    // Without the voice flag on the account the panel stays hidden. The flag is then set and a new
    // panel made, which is visible.
    EXPECT_FALSE(VoiceManager(app.core, app.community.voice).Visible());
    anna->player.Account.Voice = true;
    VoiceManager panel(app.core, app.community.voice);
    bool shownAsJoined = false;
    // Records the state at each change the panel announces. As the flag starts out false, it can
    // turn true only if the panel both joined and reported it; a view would otherwise keep showing
    // the old state.
    QObject::connect(&panel, &Screen::changed, [&] { shownAsJoined = panel.Joined(); });
    EXPECT_TRUE(panel.Visible());
    SeatAt(world, {&anna}, TableOf(anna, VarianteGioco::Classica));
    EXPECT_TRUE(shownAsJoined);
    anna.Rooms().LeaveRoom();
    world.Run(1);
    EXPECT_FALSE(shownAsJoined);
}

TEST_F(SocialScreens, AtTheTableTheVoicePanelShowsTheConnectionUntilThePlayerClosesIt)
{
    // The account has voice before the game begins, so the panel is there when the table is shown.
    anna->player.Account.Voice = true;
    StartBriscola(world, anna, massimo);
    world.Run(6); // the deal
    Window window(world, anna);
    ASSERT_TRUE(window.IsVisible("VoicePanel"));
    EXPECT_TRUE(window.IsVisible("On"));
    window.Screenshot("voice");

    // Closing folds away the main part and the connection sign with it. The microphone button
    // remains and brings them back.
    window.Click("OnClickCloseVoice");
    EXPECT_FALSE(window.IsVisible("MainPanel"));
    EXPECT_FALSE(window.IsVisible("On"));
    window.Click("OnClickMicrofono");
    EXPECT_TRUE(window.IsVisible("On"));
    Window other(world, massimo);
    EXPECT_FALSE(other.IsVisible("VoicePanel")) << "his account has no voice";
    other.Screenshot("voice-none");
}

TEST(FivePlayerVoice, TheVoicePanelSitsAtTheFivePlayerTableAndShowsTheConnection)
{
    // The hook gives the third player voice while the table is being set up, before she reaches
    // the game. The first player's account is left without it.
    SimulatedTable table{{.prepare = [](SimulatedTable& at) { (*at.players[2])->player.Account.Voice = true; }}};
    Client& carla = *table.players[2];
    ASSERT_TRUE(table.world.RunUntilScene(carla, "Game"));
    table.world.Run(3);
    Window window(table.world, carla);
    ASSERT_TRUE(window.IsVisible("VoicePanel"));
    EXPECT_TRUE(window.IsVisible("On"));
    window.Screenshot("voice-table");
    Window other(table.world, *table.players[0]);
    EXPECT_FALSE(other.IsVisible("VoicePanel"));
}

TEST_F(SocialScreens, ABlockedPlayerIsKeptAwayFromTheNextSignInUntilHeIsUnblocked)
{
    {
        Window window(world, anna);
        OpenCardOf(window, "carla");
        window.Click("OnClickBloccaGiocatore");
        window.Click("OnClickConferma");
        EXPECT_THAT(anna.toasts, ElementsAre("GIOCATORE BLOCCATO"));
    }
    // A new sign-in reads the block back from the server, which shows that it was stored and not
    // merely kept in the running client.
    world.SignInAgain(anna);
    SeatAt(world, {&carla}, TableOf(carla, VarianteGioco::Classica, 61, 8, ModalitaGioco::Hard));
    {
        OpenTableList(world, anna, VarianteGioco::Classica, ModalitaGioco::Hard);
        Window window(world, anna);
        // Anna's attempt to enter must fail: after it, Carla is still alone at her table.
        window.Click("OnClickEntra");
        world.Run(3);
        EXPECT_EQ(carla.Rooms().CurrentRoom().PlayerCount(), 1);

        ToMenu(anna);
        window.Click("Social");
        window.Click("Tab2");
        window.Screenshot("social-blocked");
        // An unblock that cannot be saved has to leave the row in place, or the second click would
        // have nothing to hit. Once healed, it goes through.
        anna.http.Fail("SetUserData");
        window.Click("RemoveFromBlackList");
        anna.http.Heal();
        window.Click("RemoveFromBlackList");
        EXPECT_EQ(anna.toasts.last(), "SBLOCCATO");
    }
    world.SignInAgain(anna);
    EXPECT_FALSE(anna->player.IsInMyBlackList(carla.Id()));
}

TEST_F(SocialScreens, AFounderCreatesATeamInvitesHandsOutGemsAndRemovesAMember)
{
    // Carla's team takes the name first. Anna's later attempt with "rivali" is refused, so the
    // comparison ignores case.
    FoundTeam(world, {&carla}, "Rivali", "Mai");
    Befriend(anna, massimo);
    ToMenu(anna);
    Window window(world, anna);
    window.Click("OnClickTeam");
    window.Screenshot("team-none");
    window.Click("OnClickCreaTeam");
    // Each click on OnClickInvia meets the next obstacle: no name, no motto, no logo, a name
    // already taken. The fifth is accepted, and the toasts are compared in that order further
    // down.
    window.Click("OnClickInvia");
    window.Type("TeamName", "rivali");
    window.Click("OnClickInvia");
    window.Type("MottoTeam", "Chi chiama per primo chiama due volte, e non si pente mai");
    window.Click("OnClickInvia");
    window.Screenshot("team-create");
    const QTemporaryDir folder;
    // Deliberately neither square nor small: 900 by 300 goes in, and the logo fetched back from
    // the server is 256 by 256.
    QImage photo(900, 300, QImage::Format_RGB32);
    photo.fill(Qt::darkRed);
    photo.save(folder.filePath("photo.png"));
    window.Click("OnClickLoadImage");
    // Plays the part of the device's gallery, handing over the picture that the player would have
    // picked there.
    anna->gallery.Chosen(QUrl::fromLocalFile(folder.filePath("photo.png")));
    window.Click("OnClickInvia");
    window.Type("TeamName", "I Signori della Briscola");
    window.Click("OnClickInvia");
    EXPECT_THAT(anna.toasts,
                ElementsAre("INSERIRE UN NOME PER IL TEAM", "INSERIRE UN MOTTO PER IL TEAM",
                            "INSERIRE UN LOGO PER IL TEAM", "Nome Team non disponibile", "RICHIESTA TEAM INVIATA"));
    EXPECT_TRUE(window.Shows("IN VERIFICA"));
    EXPECT_EQ(world.Await(anna->images.LoadImage(anna->web.Urls().TeamImageUrl, "TEAM_" + anna.Id() + ".png")).size(),
              QSize(256, 256));
    window.Screenshot("team-waiting");

    EXPECT_TRUE(world.server.Admin({"teams"}).text.contains("I Signori della Briscola"));
    // A team waits for approval before it can be used. Its gems are also added from the server's
    // side, and 12500 is the sum the amounts below are measured against.
    world.server.Admin({"approve-team", "Anna"});
    world.server.Admin({"fund-team", "Anna", "12500"});
    window.Click("Back");
    window.Click("OnClickAmici");
    window.Screenshot("friends");
    window.Click("OnClickRichiesta");
    EXPECT_EQ(anna.toasts.last(), "RICHIESTA INVIATA");
    window.Click("OnClickRichiesta");
    EXPECT_EQ(anna.toasts.last(), "RICHIESTA GIÀ INVIATA");

    ToMenu(massimo);
    Window other(world, massimo);
    other.Click("OnClickTeam");
    EXPECT_TRUE(other.Shows("RICHIESTE (1)"));
    other.Screenshot("team-invitation");
    // The team is blocked between the invitation and the answer. The acceptance must be refused
    // without using up the invitation, so the same button works once the team is approved again.
    world.server.Admin({"block-team", "Anna"});
    other.Click("OnClickAccetta");
    EXPECT_EQ(massimo->player.avatarImageUrl.Team, "");
    EXPECT_EQ(massimo.toasts.last(), "TEAM NON APPROVATO");
    EXPECT_TRUE(other.IsEnabled("OnClickAccetta"));
    world.server.Admin({"approve-team", "Anna"});
    other.Click("OnClickAccetta");
    other.Click("OnClickTeam");
    EXPECT_FALSE(other.IsVisible("OnClickMenu"));
    other.Screenshot("team-member");

    // Anna's window still shows her friends, with the same button as before. This time the answer
    // depends on Massimo's team, not on an earlier invitation.
    window.Click("OnClickRichiesta");
    EXPECT_EQ(anna.toasts.last(), "IL GIOCATORE HA GIÀ UN TEAM");
    window.Click("Back");
    window.Click("OnClickTeam");
    // The founder is not offered to leave; his way out is to dissolve the team.
    EXPECT_FALSE(window.IsVisible("OnClickEsciDalTeam"));
    window.Screenshot("team-founder");
    // Index 1 is Massimo's row, as the balances checked below show.
    window.Click("OnClickMenu", 1);
    window.Screenshot("team-member-menu");
    const int gems = world.ServerBalances(massimo).Gemme;
    anna.toasts.clear();
    // "tante" is no number, and 12501 is one more than the team has; neither moves any gems. 500
    // is paid out, which leaves 12500 - 500 = 12000, shown as 12.000. The three amounts give four
    // toasts, one refusal appearing twice.
    for (const char* amount : {"tante", "12501", "500"}) {
        window.Type("GemmeDaCaricare", amount);
        window.Click("OnClickRicarica");
    }
    EXPECT_THAT(anna.toasts, ElementsAre("IMPORTO ERRATO", "IMPORTO NON DISPONIBILE", "IMPORTO NON DISPONIBILE",
                                         "RICARICA AVVENUTA CON SUCCESSO"));
    EXPECT_EQ(world.ServerBalances(massimo).Gemme, gems + 500);
    EXPECT_TRUE(window.Shows("12.000"));
    window.Click("OnClickMenu", 1);
    // The service's own refusal reaches the founder in the game's words.
    world.server.EditTitleData("04302_TORNEO_TEAM", [](json::value& team) { team.at("AbilitaRicaricaGemme") = false; });
    // 100 is well within the 12000 left, so the amount cannot be the reason for this refusal.
    // Massimo's balance stays at the 500 gained before.
    window.Type("GemmeDaCaricare", "100");
    window.Click("OnClickRicarica");
    EXPECT_EQ(anna.toasts.last(), "NotAuthorized: RICARICA GEMME DISATTIVATA");
    EXPECT_EQ(world.ServerBalances(massimo).Gemme, gems + 500);

    window.Click("OnClikElimina");
    // The founder alone remains. Massimo finds out when he goes back, and a team id of 0 means
    // that he has none.
    EXPECT_EQ(window.FindAll("member").size(), 1);
    other.Click("Back");
    EXPECT_EQ(massimo->player.Team.IdTeam, 0);
}

TEST_F(SocialScreens, AMemberSeesHisTeamsBoardAndLeaves)
{
    // The first player in the list founds the team, the others are its members.
    FoundTeam(world, {&anna, &carla}, "Assi", "Sempre");
    ToMenu(carla);
    Window window(world, carla);
    window.Click("OnClickTeam");
    window.Click("OnClickClassifica");
    // The board opens as a popup over the team's scene, so Escape returns to the team, where the
    // player can leave.
    EXPECT_EQ(carla->navigator.Popups().size(), 1);
    window.PressEscape();
    window.Click("OnClickEsciDalTeam");
    EXPECT_EQ(carla.SceneName(), "Menu");
    // NoRecord is the server's proper answer for a player without a team, as distinct from a
    // request that failed.
    EXPECT_EQ(world.Await(carla->web.GetMyTeam()), LoadOutcome::NoRecord);
}

TEST_F(SocialScreens, AFounderDissolvesHisTeamOnlyOnceHeHasConfirmed)
{
    FoundTeam(world, {&anna, &carla}, "Assi", "Sempre");
    ToMenu(anna);
    Window window(world, anna);
    window.Click("OnClickTeam");
    EXPECT_FALSE(window.IsVisible("OnClickEsciDalTeam"));
    window.Click("OnClickSciogliTeam");
    window.Screenshot("team-dissolve");
    // Escape at the question cancels. Carla's team still loads, so nothing was sent before the
    // confirmation.
    window.PressEscape();
    window.Click("Back");
    EXPECT_EQ(world.Await(carla->web.GetMyTeam()), LoadOutcome::Loaded);

    window.Click("OnClickTeam");
    window.Click("OnClickSciogliTeam");
    // Confirming ends the team for the member as well, without any action of hers.
    window.Click("OnClickConferma");
    EXPECT_EQ(anna.SceneName(), "Menu");
    EXPECT_EQ(anna->player.Team.IdTeam, 0);
    EXPECT_EQ(world.Await(carla->web.GetMyTeam()), LoadOutcome::NoRecord);
}

TEST_F(SocialScreens, TheGemsPaidForOneUnlockCoverOneReportOnly)
{
    // Two players report Carla for the same words, which makes two separate reports, numbered 1
    // and 2, and both are upheld.
    for (Client* reporter : {&anna, &massimo})
        (*reporter)->web.SegnalaGiocatore("table", 1, carla->player.Ref(), "xqzt");
    world.Run(1);
    for (const char* report : {"1", "2"})
        ASSERT_TRUE(world.server.Admin({"judge-report", report, "6"}).ok);
    ASSERT_TRUE(world.Await(carla->web.CoutSegnalazioni()));
    carla->navigator.Open<AbusoChatManager>();
    world.Run(1);
    // The failure hits the step after the payment: the gems are spent, but the report is not yet
    // cleared.
    carla.http.Fail("AzzeraSegnalazione.php");
    carla.Popup<AbusoChatManager>()->OnClickSblocca(1);
    world.Run(1);
    carla.http.Heal();

    ASSERT_TRUE(world.Await(carla->web.CoutSegnalazioni()));
    const auto stato = [&](int id) {
        // The iterator is dereferenced unchecked, so the id must belong to a report that has been
        // loaded.
        return std::ranges::find(carla->player.Segnalazioni, id, &SegnalazioniDataModel::Id)->Stato;
    };
    // The payment is recorded against the report it was made for. If it counted for the account as
    // a whole, the second report could be cleared without paying.
    EXPECT_EQ(stato(1), ReportState::Paid);
    EXPECT_EQ(stato(2), ReportState::Upheld) << "it is still to pay";
}

TEST_F(SocialScreens, ASuspendedPlayerPaysOnceAndChatsAgain)
{
    Window window(world, carla);
    // Passes through a fresh menu each time, so the reports scene opens with the current state
    // instead of an earlier one.
    const auto toReports = [&] {
        ToMenu(carla);
        window.Click("OnClickMenu");
        window.Screenshot("menu-side-reports");
        window.Click("OnClickSegnalazioni");
    };
    toReports();
    window.Screenshot("reports-none");
    // Without reports the button answers with a toast and opens no list.
    window.Click("OnClickButton");
    EXPECT_THAT(carla.toasts, ElementsAre("Nessuna Segnalazione"));

    anna->web.SegnalaGiocatore("table", 1, carla->player.Ref(), "xqzt;sei proprio una schiappa, xqzt");
    world.Run(1);
    ASSERT_TRUE(world.server.Admin({"judge-report", "1", "6"}).ok);
    toReports();
    EXPECT_EQ(window.Text("ToggleSospesa"), "Chat sospesa");
    window.Screenshot("reports-suspended");
    window.Click("OnClickButton");
    EXPECT_TRUE(window.Shows("1.500"));
    window.Screenshot("reports-list");

    const int gems = world.ServerBalances(carla).Gemme;
    // One gem short of the price of 1500. The client's own balance is changed, not the server's,
    // and is set back to the true amount afterwards.
    carla->currencies.Gemme.SetValue(1499);
    window.Click("OnClickSblocca");
    EXPECT_EQ(carla.toasts.last(), "GEMME INSUFFICIENTI");
    carla->currencies.Gemme.SetValue(gems);
    // The clearing fails after the payment, so the chat stays suspended although the gems are
    // gone.
    carla.http.Fail("AzzeraSegnalazione.php");
    AbusoChatManager& reports = *carla.Popup<AbusoChatManager>();
    reports.OnClickSblocca(1);
    reports.OnClickSblocca(1); // pressed again before the first has come back
    world.Run(1);
    EXPECT_TRUE(carla->player.Chat.Sospesa);
    carla.http.Heal();
    toReports();
    window.Click("OnClickButton");
    window.Click("OnClickSblocca");
    // Three presses reached the payment: two before Heal and one after. Gems are taken once, 1500
    // in total, because the later attempt finishes what was already paid for.
    EXPECT_EQ(world.ServerBalances(carla).Gemme, gems - 1500);
    EXPECT_FALSE(window.IsVisible("OnClickSblocca"));

    ToMenu(carla);
    // The proof that the suspension is over is a message typed at a table and sent to the server
    // unchanged.
    SeatAt(world, {&carla}, TableOf(carla, VarianteGioco::Classica));
    window.Type("inputMessage", "ciao");
    window.Click("OnClickInvia");
    EXPECT_EQ(carla.http.LastFields("SaveChat.php")["CHAT"], "ciao");
}

} // namespace
} // namespace zarn::test
