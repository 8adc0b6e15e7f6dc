/*
 * Drives the account screens through a simulated world: a real client window is clicked and typed
 * into, while the test server, its database and its admin commands play the other side. Most
 * checks come in pairs: what the player sees in toasts, dialogs and switches, and then what
 * survives a new sign-in or works from a second phone. The fixture's helpers take the window as a
 * parameter, so a test decides how long it lives. Mailed codes are read back from the newest
 * message that the server sent, so a helper that needs a code must first have caused one to be
 * sent.
 */
#include "platform/wire/account_messages.h"
#include "server/backend/accounts.h"
#include "server/backend/player_data.h"
#include "shell/account/codiec_sblocco_manager.h"
#include "shell/startup/gdpr_manager.h"
#include "shell/startup/load_manager.h"
#include "support/window/window.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace zarn::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct Account : testing::Test {
    // Takes the first run of six digits from 1 to 9 in the newest message. A code with a zero in
    // it would not be found, and a message without a code gives an empty string. At least one
    // message must have been sent, because back() needs an element.
    QString LastCode() const
    {
        return QRegularExpression("[1-9]{6}").match(world.server.Sent().back().text).captured();
    }

    static void OpenFromMenu(Window& window, const QString& entry)
    {
        window.Click("OnClickMenu");
        window.Click(entry);
    }

    /// Opens the account panel's linking form and fills in a number, a password and an address.
    static void FillLinkForm(Window& window)
    {
        window.Click("OnCLickAvatar");
        window.Click("OnClickCollega");
        window.Type("Telefono", "3331234567");
        window.Type("password", "segreto");
        window.Type("email", "anna@example.org");
    }

    // Asks for a code and enters it in the open premium popup. The code is read only after the
    // request, or LastCode() would return an older one. The capitals in the address are
    // deliberate: the first premium test checks that the mail goes to the address as typed while
    // the account keeps it in lower case.
    void ProveEmail(Window& window)
    {
        window.Type("Email", "Anna@Example.org");
        window.Click("OnClickRichiediCodice");
        window.Type("Codice", LastCode());
        window.Screenshot("premium-code");
        window.Click("OnClickVerificaCodice");
    }

    // Goes through the deletion up to the multiplication, answers it wrongly once, then correctly.
    // With "12 X 34" on screen it presses 7 and confirms, deletes the 7, then presses 0, 4, 0, 8
    // for 408; the leading zero must not spoil the answer. The factors are read once, before the
    // wrong answer, so this relies on the operation staying the same after it.
    void ConfirmDeletion(Window& window)
    {
        window.Click("OnClickDelete");
        world.Run(10);
        window.Click("OnClickConferma");
        window.Click("OnClickConferma");
        // Dots are removed first because a factor with a thousands separator, such as 1.200, would
        // otherwise not convert to the integer it stands for.
        const QStringList factors = window.Text("Operazione").remove(u'.').split(" X ");
        window.Click("OnClickNumero7");
        window.Click("OnClickConferma");
        window.Screenshot("account-product");
        window.Click("OnClickBackSpace");
        for (const QChar digit : '0' + QString::number(factors.value(0).toInt() * factors.value(1).toInt()))
            window.Click("OnClickNumero" + QString(digit));
        window.Click("OnClickConferma");
    }

    // Creates a new client on each call and signs it in with the number that the tests register or
    // link, so only the password varies. The result is whether the menu comes up within the limit
    // of 2; a refused password shows up as false and not as a failed expectation here.
    bool SignsInOnAnotherPhone(const QString& password)
    {
        Client& other = world.AddClient();
        other.Scene<GdprManager>()->OnClickDoIlConsenso();
        Window window(world, other);
        window.Type("Telefono", "3331234567");
        window.Type("PasswordTelefono", password);
        window.Click("OnClickWithTelefono");
        return world.RunUntilScene(other, "Menu", 2);
    }

    // Must stay above the player, whose reference is initialised from it.
    World world;
    Client& anna = world.AddPlayer("WMassimiliana88");
};

TEST_F(Account, APlayerRegistersAndSignsInElsewhere)
{
    // A separate client without an account, since the fixture's player is already registered; her
    // nickname serves below as the one that is taken.
    Client& client = world.AddClient();
    client.Scene<GdprManager>()->OnClickDoIlConsenso();
    // Set before the form is used, so that "xbadx" is refused for containing a listed word
    // whatever its case.
    client.http.Answer("BadNick.txt", {200, R"({"Items":["BAD"]})"});
    {
        Window window(world, client);
        window.Click("OnClickCreaAccount");
        // Each entry repairs or changes one field while the others keep their text, so each press
        // of the button gets as far as the next problem. The prefix alone leaves the number
        // missing, five characters are too short for a password, and so on. The first six entries
        // give the six toasts below, in order; the seventh passes the form's own checks and is
        // refused with a dialog.
        const std::vector<std::pair<QString, QString>> entries{{"Prefisso", "+39"},
                                                               {"Telefono", "3331234567"},
                                                               {"password", "12345"},
                                                               {"password", "123456"},
                                                               {"email", "b@example.org"},
                                                               {"nickname", "xbadx"},
                                                               {"nickname", "wmassimiliana88"}};
        for (const auto& [field, text] : entries) {
            window.Type(field, text);
            window.Click("OnClickCrea");
            world.Run(3);
        }
        EXPECT_THAT(client.toasts, ElementsAre("INSERIRE IL NUMERO DI TELEFONO", "INSERIRE UNA PASSWORD DI 6 CARATTERI",
                                               "INSERIRE UNA PASSWORD DI 6 CARATTERI", "INSERIRE INDIRIZZO EMAIL",
                                               "NICKNAME NON DISPONIBILE", "NICKNAME NON DISPONIBILE"));
        // The nickname differs from the existing player's only in its capitals, so names are
        // compared without regard to case.
        EXPECT_THAT(client.dialogs, ElementsAre("ERRORE: NameNotAvailable"));
        window.PressEscape();
        window.Click("OnClickVecchioAccount");
        window.Click("OnCLickSI");
        window.Screenshot("register-old-account");
        window.PressEscape();
        window.Type("nickname", "Bruno");
        window.Screenshot("register");
        window.Click("OnClickCrea");
        ASSERT_TRUE(world.RunUntilScene(client, "Menu"));
    }
    EXPECT_EQ(client->player.DisplayName, "Bruno");
    // Uses the password that was accepted last, "123456", and proves that the account is on the
    // server and not only in the registering client.
    EXPECT_TRUE(SignsInOnAnotherPhone("123456"));
}

TEST_F(Account, APlayerBecomesVerifiedAndTheLatestCodeIsHisPassword)
{
    {
        Window window(world, anna);
        OpenFromMenu(window, "OnClickLinkAccount");
        window.Screenshot("premium-email");
        ProveEmail(window);
        EXPECT_EQ(world.server.Sent().back().to, "Anna@Example.org");
        EXPECT_EQ(anna->player.Account.email, "anna@example.org");

        // The code went with the popup, so the next visit asks for another.
        window.PressEscape();
        OpenFromMenu(window, "OnClickLinkAccount");
        ProveEmail(window);

        window.Type("Telefono", "3331234567");
        window.Click("OnClickCreaSms");
        EXPECT_EQ(anna.device.openedUrls.at(0).toEncoded(), "sms:+390000000000?body=ZARN%20" + anna.Id().toUtf8());
        // Pressed before any SMS has come in, so the first attempt must fail and leave the popup
        // usable for the second.
        window.Click("VerificaTelefono");
        EXPECT_THAT(anna.toasts, Contains("SMS NON RICEVUTO, VERIFICA IL NUMERO E RIPROVA"));
        world.Run(4);
        window.Screenshot("premium-phone");
        // Plays the incoming SMS: the sender is the prefix and number run together without a plus,
        // and the text is the one that the popup asks the player to send.
        ASSERT_TRUE(world.server.Admin({"sms", "393331234567", window.Text("Message")}).ok);
        window.Click("VerificaTelefono");
        window.Screenshot("premium-summary");

        // Makes only the saving of the record fail. The second attempt follows without proving the
        // address or the number again, so a failed save must not lose either proof.
        anna.http.Fail("SetUserData");
        window.Click("OnClickCreaAccount");
        window.PressEscape();
        anna.http.Heal();
        window.Click("OnClickCreaAccount");
        // ElementsAre also fixes the number of dialogs: one for the failure, one for the success,
        // and none from the earlier steps.
        EXPECT_THAT(anna.dialogs, ElementsAre("ACCOUNT PREMIUM: ACCOUNT NON CREATO, RIPROVA.",
                                              "ACCOUNT PREMIUM: ACCOUNT CREATO CON SUCCESSO"));
    }
    // A new sign-in loads the account from the server, so the checks after it cannot pass on
    // values that were only set in memory.
    world.SignInAgain(anna);
    EXPECT_TRUE(anna->player.Account.Premium());
    // Two codes were mailed in this test, and LastCode() gives the second. It is the one that has
    // to work as the password.
    EXPECT_TRUE(SignsInOnAnotherPhone(LastCode()));
}

TEST_F(Account, LinkingSurvivesAFailedRequestAndTheUnlockCodeVerifies)
{
    {
        Window window(world, anna);
        OpenFromMenu(window, "OnClickLinkAccount");
        ProveEmail(window);
        window.PressEscape();

        FillLinkForm(window);
        window.Screenshot("account-link");
        anna.http.Fail("InviaRichiesta");
        window.Click("AggiornaAccount");
        // A failed request must also take the wait cursor away, or the form would stay covered.
        EXPECT_FALSE(window.IsVisible("waitCursor"));
        anna.http.Heal();
        window.PressEscape();
        // The two switches are independent: the address was proven in the premium popup, while the
        // number still waits for its code.
        EXPECT_TRUE(window.Find("Verificato_Email")->property("on").toBool());
        EXPECT_FALSE(window.Find("Verificato_Username")->property("on").toBool());

        window.Click("OnClickCodiceSblocco");
        window.Click("OnClickConferma");
        window.PressEscape();
        world.Run(5);
        window.Click("OnClickCodiceSblocco");
        // LastCode() accepts only the digits 1 to 9, so six zeros can never equal the code that it
        // returns.
        window.Type("Codice", "000000");
        window.Screenshot("account-unlock");
        window.Click("OnClickVerifica");
        EXPECT_EQ(anna.toasts.last(), "Password non corretta");
        window.Type("Codice", LastCode());
        window.Click("OnClickVerifica");
        EXPECT_EQ(anna.toasts.last(), "ACCOUNT VERIFICATO\n LE FUNZIONI SARANNO DISPONIBILI Al PROSSIMO RIAVVIO");
    }
    world.SignInAgain(anna);
    EXPECT_TRUE(anna->player.Account.Premium());
    // The password typed into the linking form is the one kept, even though its request failed and
    // AggiornaAccount is not pressed a second time.
    EXPECT_EQ(anna.credentials.password, "segreto");
}

// Covers the two proofs in the opposite order, number first and address later. Premium status
// needs both and also the final press that creates the account, so the player is still not premium
// after the first new sign-in.
TEST_F(Account, AnUnlockCodeWithoutAProvenAddressProvesOnlyTheNumber)
{
    {
        Window window(world, anna);
        FillLinkForm(window);
        window.Click("AggiornaAccount");
        window.Click("OnClickClose");
        window.Click("OnClickCodiceSblocco");
        window.Type("Codice", LastCode());
        window.Click("OnClickVerifica");
        // Stops here if no toast came, because last() must not be called on an empty list.
        ASSERT_FALSE(anna.toasts.isEmpty());
        EXPECT_EQ(anna.toasts.last(), "NUMERO VERIFICATO\n VERIFICA ANCHE LA TUA EMAIL PER L'ACCOUNT PREMIUM");
        window.Screenshot("account-unlocked-number");
        EXPECT_TRUE(window.Find("Verificato_Username")->property("on").toBool());
        EXPECT_FALSE(anna.Popup<CodiecSbloccoManager>());
        window.PressEscape();

        // Proving the address afterwards saves the whole record, which must keep the proven number, and then
        // needs no second SMS.
        OpenFromMenu(window, "OnClickLinkAccount");
        ProveEmail(window);
    }
    world.SignInAgain(anna);
    EXPECT_FALSE(anna->player.Account.Premium());
    EXPECT_TRUE(anna->player.Account.TelefonoVerificato);

    Window window(world, anna);
    OpenFromMenu(window, "OnClickLinkAccount");
    window.Click("OnClickCreaAccount");
    EXPECT_THAT(anna.dialogs, Contains("ACCOUNT PREMIUM: ACCOUNT CREATO CON SUCCESSO"));
    EXPECT_TRUE(anna->player.Account.Premium());
    // The account was linked with a password of the player's own, so that one signs in, unlike the
    // account made premium with a mailed code.
    EXPECT_TRUE(SignsInOnAnotherPhone("segreto"));
}

// The last two digits of a statistic count the bronze medals and the two before them the silver
// ones. 10203 and 20098 therefore give 3 + 98 = 101 bronze and 2 + 0 = 2 silver. Adding the raw
// numbers first would give 30301, which reads as 1 bronze and 3 silver, so each kind has to be
// split off before it is added.
TEST_F(Account, ThePanelAddsMedalsKindByKindAndRenames)
{
    server::WriteStatistic(world.server.Get().db, anna.Id(), {"MEDAGLIE_GiroMorto", 10203});
    server::WriteStatistic(world.server.Get().db, anna.Id(), {"MEDAGLIE_Monte", 20098});
    world.SignInAgain(anna);
    Window window(world, anna);
    window.Click("OnCLickAvatar");
    window.Screenshot("account");
    EXPECT_TRUE(window.Shows("10-06-2026"));
    EXPECT_EQ(window.Find("Argento")->property("value"), 2);
    EXPECT_EQ(window.Find("Bronzo")->property("value"), 101);

    window.Click("OnClickUsername");
    window.Type("nickName", "Anna");
    window.Click("OnClickConferma");
    EXPECT_TRUE(anna->navigator.Popups().empty());
    EXPECT_EQ(window.Text("displayName"), "Anna");
}

TEST_F(Account, AFailedDeletionKeepsTheWayInAndASuccessfulOneForgetsEverything)
{
    // Taken before the deletion, because the checks on the database afterwards look the account up
    // by it.
    const QString id = anna.Id();
    anna.credentials.password = "segreto";
    // Built up front from the device's id, to try a sign-in by device after the failed deletion.
    const LoginWithDevice byDevice{"ZARN", anna->GetUUID(), false};
    Window window(world, anna);
    window.Click("OnCLickAvatar");
    EXPECT_FALSE(window.IsEnabled("OnClickDelete"));
    window.Click("DeleteToggle");

    anna.http.Fail(DeleteAccountFunction);
    ConfirmDeletion(window);
    EXPECT_THAT(anna.toasts, ElementsAre("NON POSSIBILE, RIPROVA"));
    // A failed deletion must not cut the device off from its account: the same device still signs
    // in.
    EXPECT_TRUE(world.Await(anna->backend.Call(byDevice)));

    anna.http.Heal();
    // The whole dialogue runs a second time in the same window, so the failure has to leave the
    // delete button enabled.
    ConfirmDeletion(window);
    EXPECT_FALSE(server::FindProfile(world.server.Get().db, id));
    EXPECT_TRUE(world.server.Get().db.Exists("SELECT 1 FROM deleted_accounts WHERE player = ?", id));
    EXPECT_FALSE(anna->preferences.Has("User_Login"));
    // The password is gone from the device along with the stored login, so nothing is left there
    // to sign in with.
    EXPECT_EQ(anna.credentials.password, "");
    window.PressEscape();
    EXPECT_TRUE(anna.device.quit);
}

TEST_F(Account, ARecoveryRequestNeedsTheOldIdAndItsNickname)
{
    const QString old = world.server.AddPasswordAccount("3933300", "segreto", "VECCHIA");
    Window window(world, anna);
    OpenFromMenu(window, "OnClickRecuperaAccount");
    window.Screenshot("account-recovery");
    // Each row passes one more check than the row before: the player's own id is not an old one,
    // the next id belongs to nobody, then the id is right but the nickname is not. The last row
    // succeeds with "vecchia" for "VECCHIA", so capitals do not matter here either.
    const std::vector<std::array<QString, 3>> cases{{"vecchia", anna.Id(), "DEVI INSERIRE IL VECCHIO ZARNID"},
                                                    {"vecchia", "0123456789ABCDEF", "ZARNID ERRATTO"},
                                                    {"nuova", old, "NICKNAME ERRATTO"},
                                                    {"vecchia", old, "RICHIESTA INVIATA"}};
    for (const auto& [nickname, id, toast] : cases) {
        window.Type("Nickname", nickname);
        window.Type("ZARNID", id);
        window.Click("OnClickRecupera");
        EXPECT_EQ(anna.toasts.last(), toast);
    }
    EXPECT_TRUE(world.server.Admin({"requests"}).text.contains(anna.Id() + " wants the account " + old));

    // Granting it moves the device into the old account, once.
    const QString requester = anna.Id();
    ASSERT_TRUE(world.server.Admin({"recover", requester}).ok);
    // The first grant uses the request up, so a repeated command finds nothing to grant.
    EXPECT_FALSE(world.server.Admin({"recover", requester}).ok);
    // The running session no longer works after the grant. The player has to sign in again, and
    // the device then leads to the old account.
    EXPECT_FALSE(world.Await(anna->backend.Call(GetFriends{})));
    world.SignInAgain(anna);
    EXPECT_EQ(anna.Id(), old);
    EXPECT_EQ(anna->player.DisplayName, "VECCHIA");
}

// Follows three uploads: one approved, one whose fee could not be taken, and its repeat, which is
// rejected. The balance of 2000 covers exactly the two paid ones and ends at 0, so the failed
// purchase must cost nothing.
TEST_F(Account, ACustomAvatarIsPaidReviewedAndShown)
{
    world.server.SetUserData(anna.Id(), UserDataKey::Account, ToJson(ZarnAccount{.TipoAccount = "PREMIUM"}));
    world.server.SetBalance(anna.Id(), GemmeCode, 2000);
    world.SignInAgain(anna);
    const QTemporaryDir folder;
    // A holiday snap: a clear sky over a sun and a hill.
    const QColor sky(0x6f, 0xa8, 0xdc);
    QImage photo(1200, 800, QImage::Format_RGB32);
    photo.fill(sky);
    {
        // The painter lives in a block of its own because it has to finish before the image is
        // changed and saved.
        QPainter painter(&photo);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xff, 0xd2, 0x4a));
        painter.drawEllipse(QPoint(760, 260), 90, 90);
        painter.setBrush(QColor(0x3c, 0x8d, 0x3f));
        painter.drawEllipse(QPoint(600, 1100), 900, 560);
    }
    // PNG files carry such texts along with the pixels. The place must not turn up in the upload's
    // body, which is checked further down.
    photo.setText("Location", "Via Roma 1");
    ASSERT_TRUE(photo.save(folder.filePath("photo.png")));

    Window window(world, anna);
    // Accepts the warnings only while the send button is disabled, so it works both before and
    // after they have been accepted. It is separate from choosing the file so that a failed send
    // can be repeated with the picture already loaded.
    const auto confirm = [&] {
        window.Click("ConfermaButton");
        window.Screenshot("avatar-warnings");
        if (!window.IsEnabled("OnClickInvia"))
            window.Click("Accetto");
        window.Click("OnClickInvia");
        window.Click("OnClickConferma");
        world.Run(2);
    };
    const auto send = [&] {
        window.Click("OnClickLoadImage");
        // Reports the chosen file straight to the client in place of the system's picker.
        anna->gallery.Chosen(QUrl::fromLocalFile(folder.filePath("photo.png")));
        confirm();
    };
    // Ends by closing the screen, which is why the next step opens it from the menu again.
    const auto expectWaiting = [&] {
        EXPECT_TRUE(window.Shows("IN VERIFICA"));
        EXPECT_FALSE(window.IsVisible("OnClickLoadImage"));
        window.PressEscape();
    };
    OpenFromMenu(window, "OnClickPersonalizzaAvatar");
    send();
    expectWaiting();
    ASSERT_TRUE(world.server.Admin({"avatars", folder.path()}).ok);
    // The photo of 1200 by 800 reaches the server as a square of 256 by 256.
    EXPECT_EQ(QImage(folder.filePath("1.png")).size(), QSize(256, 256));
    ASSERT_TRUE(world.server.Admin({"approve-avatar", "1"}).ok);

    // A picture whose fee was not taken stays out of sight, and sending it again takes its place.
    OpenFromMenu(window, "OnClickPersonalizzaAvatar");
    anna.http.Fail("COMPRA_AVATAR_4104");
    send();
    EXPECT_EQ(anna.toasts.last(), "NON POSSIBILE, RIPROVA");
    // The picture was uploaded before its purchase failed, but without the fee it must not appear
    // among those to be reviewed.
    EXPECT_EQ(world.server.Admin({"avatars"}).text, "No picture is waiting");
    anna.http.Heal();
    confirm();
    expectWaiting();
    EXPECT_EQ(world.ServerBalances(anna).Gemme, 0);
    EXPECT_FALSE(anna.http.Sent("UploadAvatar").back().body.contains("Via Roma"));

    // The unpaid upload used up number 2, so the repeated one is number 3.
    ASSERT_TRUE(world.server.Admin({"reject-avatar", "3"}).ok);
    OpenFromMenu(window, "OnClickPersonalizzaAvatar");
    window.Screenshot("avatar-reviewed");
    // Indices count from 0, so this deletes the second picture and leaves the approved one to be
    // selected.
    window.Click("EliminaButton", 1);
    window.Click("OnClickConferma");
    EXPECT_TRUE(window.IsVisible("OnClickLoadImage"));
    window.Click("SelezionaButton");
    const auto shown = window.Find("avatarPicture")->property("image").value<QImage>();
    ASSERT_EQ(shown.size(), QSize(256, 256));
    // The sun lies between heights 170 and 350 of the photo and the hill starts at 540, so this
    // corner holds nothing but sky. Over a flat area the scaling must give back exactly the same
    // colour.
    EXPECT_EQ(shown.pixelColor(9, 9), sky);
}

} // namespace
} // namespace zarn::test
