/*
 * Drives a simulated client against a simulated server from the consent screen through sign-in to
 * the menu, and checks what the player is shown, what is stored and what is sent. The fixture
 * holds one world with one registered account and one client. Tests either call the scene's
 * methods directly or open a Window and click controls by name; both act on the same client.
 * Replies arrive as the world runs on, so a check on the outcome comes after a run or a window
 * action. The nickname rule at the end is tested as a plain function, without a world.
 */
#include "core/dialogs/dialog_screens.h"
#include "shell/nickname/edit_nick_name_manager.h"
#include "shell/nickname/nick_rules.h"
#include "shell/startup/gdpr_manager.h"
#include "shell/startup/load_manager.h"
#include "support/window/window.h"

namespace zarn::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct SignIn : testing::Test {
    // Works from the consent scene or from the sign-in scene, so a test may call it repeatedly:
    // the second call finds no consent to give. The result is dereferenced unchecked, so the
    // client must not be in the menu. Fetch the scene again after a restart instead of keeping the
    // reference.
    LoadManager& AtSignIn()
    {
        if (auto* consent = client.Scene<GdprManager>())
            consent->OnClickDoIlConsenso();
        return *client.Scene<LoadManager>();
    }

    // Fills the fields without a window and submits them. The run afterwards lets the replies come
    // in, so callers can check the scene, toasts and dialogs straight after this returns.
    void SignInWith(const QString& telefono, const QString& password)
    {
        LoadManager& scene = AtSignIn();
        scene.Telefono = telefono;
        scene.PasswordTelefono = password;
        scene.OnClickWithTelefono();
        world.Run(1);
    }

    World world;
    // Registered with 39 in front, while the tests enter 3331234567. SignInWith leaves the prefix
    // alone and so relies on the one the scene already has. The world must be declared first,
    // because this member and the client are created from it.
    QString anna = world.server.AddPasswordAccount("393331234567", "segreto", "Anna");
    Client& client = world.AddClient();
};

TEST_F(SignIn, TheConsentIsAskedUntilBothAnswersWereGiven)
{
    // One answer is not enough to be remembered: after the restart the window starts at the terms
    // again and has to accept them a second time before the question about ads.
    client.Scene<GdprManager>()->OnClickAccetto();
    client.Restart();
    {
        Window window(world, client);
        window.Screenshot("consent-terms");
        window.Click("OnCLickPrivacy");
        window.Click("OnClickAccetto");
        window.Screenshot("consent-ads");
        window.Click("OnClickNonDoIlConsenso");
    }
    EXPECT_THAT(client.device.openedUrls, ElementsAre(QUrl("http://zarn.test/pages/privacy.html")));

    // Even the start that passes straight on keeps the screen lit.
    client.device.screenKeptOn = false;
    client.Restart();
    EXPECT_EQ(client.SceneName(), "Loading");
    // A refusal is an answer too. The next start goes to Loading without asking, and the ads are
    // told false.
    EXPECT_EQ(client.GetApp().ads.givenConsent, false);
    EXPECT_TRUE(client.device.screenKeptOn);
}

TEST_F(SignIn, ByPhoneRemembersThePasswordOnlyInTheCredentialStore)
{
    AtSignIn();
    {
        Window window(world, client);
        // Submitted first with nothing entered, then with the number alone. The number is checked
        // before the password, so each click yields one toast, in that order.
        window.Click("OnClickWithTelefono");
        window.Type("Prefisso", "+39");
        window.Type("Telefono", "3331234567");
        window.Click("OnClickWithTelefono");
        EXPECT_THAT(client.toasts, ElementsAre("INSERIRE IL NUMERO DI TELEFONO", "INSERIRE LA PASSWORD"));
        window.Type("PasswordTelefono", "segreto");
        window.Screenshot("sign-in");
        window.Click("OnClickWithTelefono");
        ASSERT_TRUE(world.RunUntilScene(client, "Menu"));
    }
    EXPECT_EQ(client.Id(), anna);
    // Looks through the contents of each file the client has written, so a password that leaks
    // into an unexpected file fails here as well.
    for (const auto& [name, content] : client.files.contents)
        EXPECT_FALSE(content.contains("segreto")) << name.toStdString();

    // With the toggle off nothing new is stored, and what was stored stays.
    client.Restart();
    AtSignIn().MemorizzaCredenziali = false;
    // No field is filled in before this click: the sign-in succeeds because the restart brought
    // back the stored number and password. The last restart shows that the switched-off toggle is
    // itself remembered.
    AtSignIn().OnClickWithTelefono();
    ASSERT_TRUE(world.RunUntilScene(client, "Menu"));
    client.Restart();
    EXPECT_EQ(AtSignIn().Telefono, "3331234567");
    EXPECT_EQ(AtSignIn().PasswordTelefono, "segreto");
    EXPECT_FALSE(AtSignIn().MemorizzaCredenziali);
}

TEST_F(SignIn, EachRefusalHasItsMessageAndStoresNothing)
{
    // Four attempts give one toast and three dialogs. An unknown number is answered by the toast;
    // the wrong password, the ban and the failed request each open a dialog, which are checked
    // below in that order.
    SignInWith("3330000000", "segreto");
    EXPECT_THAT(client.toasts, ElementsAre("ACCOUNT NON TROVATO"));
    SignInWith("3331234567", "sbagliato");
    world.server.Ban(anna, "Abuso");
    SignInWith("3331234567", "segreto");
    // The account is still banned, but the request fails before the server can say so, and the
    // third dialog speaks of the connection.
    client.http.Fail("Login");
    SignInWith("3331234567", "segreto");

    ASSERT_EQ(client.dialogs.size(), 3);
    EXPECT_EQ(client.dialogs[0], "ERRORE: Username o Password Errata");
    EXPECT_TRUE(client.dialogs[1].startsWith("ACCOUNT BANNATO: \nAbuso\n")) << client.dialogs[1].toStdString();
    EXPECT_TRUE(client.dialogs[2].startsWith("ERRORE: VERIFICA CONNESSIONE E RIPROVA\n"));
    EXPECT_FALSE(AtSignIn().Busy());
    EXPECT_FALSE(client->preferences.Has("Telefono"));
    EXPECT_EQ(client.credentials.password, "");
}

TEST_F(SignIn, ABannedPlayerReadsWhyAndStaysAtTheSignIn)
{
    world.server.Ban(anna, "Linguaggio offensivo al tavolo", world.clock.WallClock().addDays(7));
    AtSignIn();
    Window window(world, client);
    window.Type("Telefono", "3331234567");
    window.Type("PasswordTelefono", "segreto");
    window.Click("OnClickWithTelefono");
    EXPECT_TRUE(window.Shows("ACCOUNT BANNATO"));
    EXPECT_TRUE(window.Text("body").contains("Linguaggio offensivo al tavolo"));
    window.Screenshot("sign-in-banned");

    window.Click("OnClickClose");
    EXPECT_FALSE(window.IsVisible("body"));
    EXPECT_EQ(client.SceneName(), "Loading");
    EXPECT_TRUE(window.IsEnabled("OnClickWithTelefono"));
}

TEST_F(SignIn, TheMenusViewsAreCompiledWhileThePlayerSignsIn)
{
    AtSignIn();
    Window window(world, client);
    // The size check keeps the wait from passing trivially on an empty or very short list.
    const QList<QUrl> views = client->navigator.ViewsOf("Menu");
    // The menu's scene, its tiles and its toolbar.
    ASSERT_GT(views.size(), 10);
    EXPECT_TRUE(window.AwaitCompiled(views));

    window.Type("Telefono", "3331234567");
    window.Type("PasswordTelefono", "segreto");
    window.Click("OnClickWithTelefono");
    // One short run has to be enough to reach a visible menu, as its views were already compiled
    // during the sign-in.
    world.Run(1);
    EXPECT_EQ(client.SceneName(), "Menu");
    EXPECT_TRUE(window.IsVisible("OnClickMenu"));
}

TEST_F(SignIn, ARefusedTicketLeadsBackToTheSignInOnce)
{
    SignInWith("3331234567", "segreto");
    ASSERT_EQ(client.SceneName(), "Menu");
    // A new password, asked for on another device, ends every sign-in of the account.
    world.server.Get().db.Run("DELETE FROM tickets WHERE player = ?", anna);
    // Both services refuse it, and only the first refusal counts.
    std::ignore = client->web.GetMyTeam();
    std::ignore = client->backend.Call(GetInventory{});
    world.Run(1);
    EXPECT_EQ(client.SceneName(), "Loading");
    EXPECT_THAT(client.dialogs, ElementsAre("SESSIONE SCADUTA: La sessione è terminata. Accedi di nuovo."));
    {
        Window window(world, client);
        EXPECT_TRUE(window.Shows("La sessione è terminata. Accedi di nuovo."));
        window.Screenshot("sign-in-expired");
    }

    // The same client signs in again without a restart, and its next call must get through with
    // the new ticket.
    SignInWith("3331234567", "segreto");
    EXPECT_EQ(client.SceneName(), "Menu");
    EXPECT_NE(world.Await(client->web.GetMyTeam()), LoadOutcome::Failed);
}

TEST_F(SignIn, ALoadThatStopsEarlyNamesTheKeyAndCanBeTriedAgain)
{
    // "forse" is no truth value, so the load stops at this key. The client stays at Loading, no
    // longer busy, and the dialog ends with the key's name.
    world.server.SetUserData(anna, "LimitaTavolo", "forse");
    SignInWith("3331234567", "segreto");
    ASSERT_EQ(client.SceneName(), "Loading");
    EXPECT_TRUE(client.dialogs.last().endsWith("LimitaTavolo"));
    EXPECT_FALSE(AtSignIn().Busy());

    // Once the value is readable, the same client gets through on a second attempt.
    world.server.SetUserData(anna, "LimitaTavolo", "TRUE");
    SignInWith("3331234567", "segreto");
    ASSERT_EQ(client.SceneName(), "Menu");
    EXPECT_TRUE(client->player.Profilo.LimitaTavolo);

    client.Restart();
    // A title key that is missing altogether stops the load in the same way as an unreadable
    // player value.
    world.server.RemoveTitleData("04104_FAQ");
    SignInWith("3331234567", "segreto");
    EXPECT_EQ(client.SceneName(), "Loading");
    EXPECT_TRUE(client.dialogs.last().endsWith("04104_FAQ"));
}

TEST_F(SignIn, ThePanelsOpenAndTheResetMailIsAskedFor)
{
    AtSignIn();
    Window window(world, client);
    window.Click("OnClickPremiumPanel");
    window.Screenshot("sign-in-premium");
    window.Click("Login");
    EXPECT_THAT(client.toasts, Contains("ACCOUNT NON TROVATO"));
    // Closes the premium panel, so that the reset can be reached on the scene beneath.
    window.PressEscape();

    window.Click("OnClickResetPassword");
    window.Type("resetMail", "anna@example.org");
    window.Screenshot("sign-in-reset");
    window.Click("OnClickInviaResetMail");
    EXPECT_EQ(client.http.Sent("SendRecoveryEmail").size(), 1);
    window.Settle();
    EXPECT_FALSE(window.IsVisible("resetMail"));
}

TEST_F(SignIn, ANewAccountCannotLeaveTheEditorWithoutAFreeName)
{
    // Must come before the sign-in, since title data is read while the client loads.
    world.server.EditTitleData("04302_PREMIO_GIORNALIERO", [](json::value& daily) { daily.at("Abilitato") = false; });
    AtSignIn();
    Window window(world, client);
    window.Click("OnClickLoginAnonimo");
    ASSERT_TRUE(client.Popup<EditNickNameManager>());
    window.Screenshot("nickname");

    // Escape does not close the editor but brings up the first error dialog. The second comes from
    // "Anna", the name the fixture's account already holds.
    window.PressEscape();
    window.Screenshot("dialog-error");
    window.Click("OnClickClose");
    window.Type("nickName", "Anna");
    window.Click("OnClickConferma");
    window.Click("OnClickClose");
    EXPECT_THAT(client.dialogs, ElementsAre("ERROR: NICKNAME NON DISPONIBILE", "Nick Error: Nick Name esistente"));

    window.Type("nickName", "mario88");
    window.Click("OnClickConferma");
    EXPECT_FALSE(client.Popup<EditNickNameManager>());
    EXPECT_EQ(window.Text("displayName"), "mario88");
}

TEST(NickRule, AllowsFifteenLettersAndDigitsWithNoForbiddenWord)
{
    const BadNickListClass forbidden{{"", "BAD"}};
    // Covers both ends of the length range: "A" has one character, the digits have fifteen.
    for (const char* nick : {"mario88", "A", "123456789012345"})
        EXPECT_TRUE(NickIsValid(nick, forbidden, {})) << nick;
    // Each name breaks one rule: a character outside plain letters and digits, a length of
    // sixteen, or the forbidden word inside the name in either case. NickSempreValido overrides
    // them all.
    for (const char* nick : {"", "Mario_88", "Ma rio", "1234567890123456", "xbadx", "XBADX", "Niccolò", "a*b"}) {
        EXPECT_FALSE(NickIsValid(nick, forbidden, {})) << nick;
        EXPECT_TRUE(NickIsValid(nick, forbidden, {.NickSempreValido = true})) << nick;
    }
}

} // namespace
} // namespace zarn::test
