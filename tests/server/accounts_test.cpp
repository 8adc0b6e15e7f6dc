/*
 * Drives a test server as players and as its operator, and checks the rules on registration,
 * sign-in, e-mailed codes, premium accounts, pictures and switches. Each test starts with Anna and
 * Bruno signed up; where both act, one often shows that a rule bound to the other leaves him
 * alone. Players' steps go through Ask, Post or Upload and the operator's through server.Admin,
 * and the outcome is read from the reply, the database or the last message sent. Steps build on
 * the state left by earlier ones, so their order is part of each test.
 */
#include "core/records/wheel_rules.h"
#include "platform/wire/account_messages.h"
#include "platform/wire/economy_messages.h"
#include "platform/wire/news_messages.h"
#include "server/backend/player_data.h"
#include "server_fixture.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>

namespace zarn::test {
namespace {

using enum BackendErrorCode;

// GoogleTest builds a new one for each test, so tickets, codes and balances never carry over from
// one test to the next.
struct Accounts : ServerFixture {
    // Takes the first run of six digits from 1 to 9 in the newest message, so a message must have
    // been sent before and the code must be in the last one. Without a match the result is an
    // empty string.
    QString LastCode() const { return QRegularExpression("[1-9]{6}").match(server.Sent().back().text).captured(); }

    // The address has a capital A here while ClaimPremium defaults to a small one, so a test that
    // uses both also checks that letter case does not matter.
    HttpResponse AskForCode(const Caller& caller)
    {
        return Post(caller, "/ZARN/InviaMail.php", {{"PLAYFABID", caller.id}, {"EMAIL", "Anna@example.org"}});
    }

    // The form carries the code alone, so whose code it is has to follow from the caller.
    bool Accepts(const Caller& caller, const QString& code)
    {
        return Read<bool>(Post(caller, "/ZARN/VerificaCodice.php", {{"CODICE", code}}));
    }

    HttpResponse ClaimPremium(const Caller& caller, const QString& email = "anna@example.org")
    {
        // The claim is an ordinary write of the player's own account record, so the server has to
        // judge what the record says before it stores it.
        const ZarnAccount account{.TipoAccount = "PREMIUM", .email = email};
        return Ask(caller, SetUserData{{{UserDataKey::Account, ToJson(account)}}});
    }

    HttpResponse Upload(const QString& script, const QString& field, const QByteArray& content)
    {
        // The form claims an approval, and the file name and type stay the same whatever the
        // content. The refusals below show that none of these is enough to get a picture through.
        const Form form{{"PLAYFABID", anna.id}, {"APPROVATO", 1}};
        return Send(anna, MultipartRequest(ServerAddress + script, form, {field, "other.png", "image/png", content}));
    }

    // Members are initialised in this order after the base, so the server is already running and
    // Anna signs up before Bruno.
    Caller anna = SignUp("Anna");
    Caller bruno = SignUp("Bruno");
};

/// A whole picture, of a colour of its own for each `hue`.
QByteArray Png(int side, int hue)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(hue, 160, 200));
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");
    return png.data();
}

/// What looks like the start and the end of a PNG, with `content` in place of the picture.
QByteArray ForgedPng(int side, const QByteArray& content)
{
    // Width and height are the same eight hex digits, or four bytes: 256 gives 00000100 and 20000
    // gives 00004e20.
    const QByteArray size = QByteArray::number(side, 16).rightJustified(8, '0');
    return QByteArray::fromHex("89504e470d0a1a0a0000000d49484452" + size + size) + content + "IEND1234";
}

TEST_F(Accounts, ARefusedRegistrationLeavesNothingBehind)
{
    // Carla holds the username and the e-mail address that the first and third cases run into; the
    // last one runs into Anna from the fixture.
    server.AddPasswordAccount("3933300", "segreto", "Carla", "carla@example.org");
    // The cases also fix how values are compared: CARLA@ clashes with carla@ and "anna" with
    // "Anna", so letter case makes neither address nor name a new one. The line break in the
    // fourth address would start a header of its own in a mail.
    const std::vector<std::pair<RegisterUser, BackendErrorCode>> cases{
        {{"ZARN", "3933300", "d@example.org", "segreto", "Dario"}, UsernameNotAvailable},
        {{"ZARN", "+3933311", "d@example.org", "segreto", "Dario"}, InvalidUsername},
        {{"ZARN", "3933311", "CARLA@example.org", "segreto", "Dario"}, EmailAddressNotAvailable},
        {{"ZARN", "3933311", "d@example.org\nBcc: x", "segreto", "Dario"}, InvalidEmailAddress},
        {{"ZARN", "3933311", "d@example.org", "corta", "Dario"}, InvalidPassword},
        {{"ZARN", "3933311", "d@example.org", "segreto", "anna"}, NameNotAvailable},
    };
    // Taken once Carla exists, so that the comparison at the end sees just what the refused
    // requests did.
    const QStringList before = Snapshot();
    for (const auto& [request, code] : cases)
        EXPECT_EQ(ErrorOf(Ask({}, request)), code) << NameOf(code).toStdString();
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(Accounts, AFloodOfSignInsKeepsOnlyTheNewestTicketsOfAnAccount)
{
    std::vector<QString> tickets;
    for (int count = 0; count < 1000; ++count)
        tickets.push_back(SignInAgain("Anna").SessionTicket);
    // Counts the rows themselves, since old tickets that were merely refused could still pile up
    // in the table.
    const auto kept = server.Get().db.One<int>("SELECT count(*) FROM tickets WHERE player = ?", anna.id);
    EXPECT_LE(kept, 64) << "each sign-in made one more ticket for a month";
    EXPECT_EQ(ErrorOf(Ask({anna.id, anna.ticket}, GetInventory{})), NotAuthenticated) << "the oldest goes first";
    // Those of the last sign-ins, on each of a few devices, all stay good.
    for (const QString& ticket : std::vector(tickets.end() - 16, tickets.end()))
        EXPECT_TRUE(Ask({anna.id, ticket}, GetInventory{}).Ok());
    // Bruno signed in before the flood, so his ticket would be gone if the limit were shared
    // between accounts.
    EXPECT_TRUE(Ask(bruno, GetInventory{}).Ok());
}

TEST_F(Accounts, WrongPasswordsAreSlowedEvenWhenSentAtOnce)
{
    server.AddPasswordAccount("3933300", "segreto", "Carla");
    const LoginWithPassword right{"ZARN", "3933300", "segreto"};
    // The five wrong attempts are handed over one after the other with their replies unread and no
    // time run on the clock in between.
    for (int sent = 0; sent < 5; ++sent)
        server.Handle(OperationRequest(LoginWithPassword{"ZARN", "3933300", "sbagliata"}));
    // Even the right password has to wait, or the reply would still tell a guesser which password
    // is right.
    EXPECT_EQ(ErrorOf(Ask({}, right)), TooManyRequests);
    clock.RunFor(ToDuration(16));
    EXPECT_TRUE(Ask({}, right).Ok());
}

TEST_F(Accounts, ACodeIsHashedExpiresAllowsFewTriesAndWorksOnce)
{
    AskForCode(anna);
    // The code from the message must not appear in clear anywhere in the snapshot.
    EXPECT_FALSE(Snapshot().join(u' ').contains(LastCode()));
    // The right code from the wrong account is refused, so a code belongs to the one who asked for
    // it.
    EXPECT_FALSE(Accepts(bruno, LastCode()));
    // Zeros cannot match, as LastCode finds only digits from 1 to 9. After these five tries even
    // the right code is refused, so the tries use the code up.
    for (int tries = 0; tries < 5; ++tries)
        EXPECT_FALSE(Accepts(anna, "000000"));
    EXPECT_FALSE(Accepts(anna, LastCode()));

    AskForCode(anna);
    clock.RunFor(ToDuration(3601));
    EXPECT_FALSE(Accepts(anna, LastCode()));

    AskForCode(anna);
    EXPECT_TRUE(Accepts(anna, LastCode()));
    EXPECT_FALSE(Accepts(anna, LastCode()));

    // The count starts at 1 because the request made after the clock ran on is the first: with it
    // five are answered and the sixth gets 429.
    for (int asked = 1; asked < 5; ++asked)
        EXPECT_TRUE(AskForCode(anna).Ok());
    EXPECT_EQ(AskForCode(anna).status, 429);
}

TEST_F(Accounts, PremiumNeedsBothProofsAndANumberServesOneAccount)
{
    // The username is a phone number, and it is this number that the SMS has to come from.
    ASSERT_TRUE(Ask(anna, AddUsernamePassword{"3933300", "anna@example.org", "segreto"}).Ok());
    EXPECT_EQ(ErrorOf(Ask(anna, AddUsernamePassword{"3933311", "anna@example.org", "altra1"})), AccountAlreadyLinked);
    AskForCode(anna);
    ASSERT_TRUE(Accepts(anna, LastCode()));
    // The command itself succeeds, since the message is well formed; it just proves nothing for
    // Anna, whose number is another.
    ASSERT_TRUE(server.Admin({"sms", "3933399", "ZARN " + anna.id}).ok);
    EXPECT_EQ(ErrorOf(ClaimPremium(anna)), NotAuthorized) << "the SMS came from another number";

    // Without the plus and the space this is 3933300 again, and the small letters of "zarn" count
    // as well. From here on both proofs are there.
    ASSERT_TRUE(server.Admin({"sms", "+39 33300", "zarn " + anna.id}).ok);
    // The address in the record must be the one that was verified, even when both proofs are
    // given.
    EXPECT_EQ(ErrorOf(ClaimPremium(anna, "other@example.org")), NotAuthorized);
    EXPECT_TRUE(ClaimPremium(anna).Ok());
    // The number already serves Anna, so the message is turned down for Bruno and his claim stays
    // without proof.
    EXPECT_FALSE(server.Admin({"sms", "3933300", "ZARN " + bruno.id}).ok);
    EXPECT_EQ(ErrorOf(ClaimPremium(bruno)), NotAuthorized);
}

TEST_F(Accounts, TheVoiceComesOnlyWithAVerifiedAccount)
{
    const ZarnAccount basic{.Voice = true};
    EXPECT_EQ(ErrorOf(Ask(anna, SetUserData{{{UserDataKey::Account, ToJson(basic)}}})), NotAuthorized);
    EXPECT_FALSE(ReadUserData<ZarnAccount>(server.Get().db, anna.id, UserDataKey::Account).Voice);
    // Written straight to the store, past both proofs, so that Bruno counts as verified and the
    // test is about the voice alone.
    server.SetUserData(bruno.id, UserDataKey::Account, ToJson(ZarnAccount{.TipoAccount = "PREMIUM", .Voice = true}));
    const ZarnAccount premium{.TipoAccount = "PREMIUM", .email = "b@example.org", .Voice = true};
    EXPECT_TRUE(Ask(bruno, SetUserData{{{UserDataKey::Account, ToJson(premium)}}}).Ok());
}

TEST_F(Accounts, OnlyAnApprovedPictureIsPublished)
{
    const QString review = "/ZARN/Api/Users/UploadAvatar.php";
    const QString publish = "/ZARN/CustomAvatar/Upload.php";
    const QString published = "/ZARN/CustomAvatar/" + anna.id + ".png";
    const QByteArray picture = Png(256, 30);
    server.SetBalance(anna.id, GemmeCode, 1000);
    // Refused for the account and not for the picture: the same bytes are accepted below once the
    // account is premium.
    EXPECT_EQ(Upload(review, "AVATAR", picture).status, 403);

    server.SetUserData(anna.id, UserDataKey::Account, ToJson(ZarnAccount{.TipoAccount = "PREMIUM"}));
    const QString selfApproval = ToJson(ImpostazioniPlayer{.ApprovaSempreAvatar = true});
    // The settings are written, but the switch stays as the operator left it: the picture below waits for review.
    ASSERT_TRUE(Ask(anna, SetUserData{{{UserDataKey::Impostazioni, selfApproval}}}).Ok());
    // In turn: no PNG at all, a huge size claimed by a few bytes, a fair size with no picture
    // behind it, more than 600,000 bytes, and a whole picture that is too large at 600 a side.
    for (const QByteArray& bad : {QByteArray("<html>"), ForgedPng(20000, "huge"), ForgedPng(256, "no picture"),
                                  ForgedPng(256, QByteArray(600'000, 'x')), Png(600, 30)})
        EXPECT_FALSE(Upload(review, "AVATAR", bad).Ok());
    ASSERT_TRUE(Upload(review, "AVATAR", picture).Ok());
    EXPECT_EQ(Upload(publish, "myimage", picture).status, 403);
    EXPECT_EQ(ErrorOf(Ask(anna, SetAvatarUrl{R"({"Custom":true})"})), NotAuthorized);
    // Picture 1 is Anna's. Bruno gets 404, the answer for a picture that is not there, so he does
    // not learn that it exists.
    EXPECT_EQ(Post(bruno, "/ZARN/Api/Users/EliminaAvatar.php", {{"ID", 1}}).status, 404);

    // The operator sees a picture only once it is paid for, and it is paid for once.
    const RunFunction pay{"COMPRA_AVATAR_4104", {{"Gemme", 1000}}};
    EXPECT_EQ(server.Admin({"avatars"}).text, "No picture is waiting");
    EXPECT_FALSE(server.Admin({"approve-avatar", "1"}).ok);
    // One gem short of the price, to pin the limit exactly.
    server.SetBalance(anna.id, GemmeCode, 999);
    EXPECT_EQ(ErrorOf(Ask(anna, pay)), InsufficientFunds);
    server.SetBalance(anna.id, GemmeCode, 1000);
    ASSERT_TRUE(Ask(anna, pay).Ok());
    EXPECT_FALSE(Ask(anna, pay).Ok());
    EXPECT_EQ(server.Balance(anna.id, GemmeCode), 0);
    EXPECT_TRUE(server.Admin({"avatars"}).text.startsWith("1 " + anna.id));

    ASSERT_TRUE(server.Admin({"approve-avatar", "1"}).ok);
    // The approval holds for the approved bytes: a whole picture of the same size in another
    // colour is still refused.
    EXPECT_EQ(Upload(publish, "myimage", Png(256, 200)).status, 403);
    EXPECT_TRUE(Upload(publish, "myimage", picture).Ok());
    EXPECT_TRUE(Ask(anna, SetAvatarUrl{R"({"Custom":true})"}).Ok());
    EXPECT_EQ(Get({}, published).body, picture);

    // Removal takes down the file, resets the address in the profile and withdraws the approval,
    // so the same picture cannot simply be published again.
    ASSERT_TRUE(server.Admin({"remove-avatar", "Anna"}).ok);
    EXPECT_EQ(Get({}, published).status, 404);
    EXPECT_EQ(SignInAgain("Anna").Profile.AvatarUrl, ToJson(AvatarImageUrl{}));
    EXPECT_EQ(Upload(publish, "myimage", picture).status, 403);
}

TEST_F(Accounts, TheOperatorBansGrantsAndResets)
{
    ASSERT_TRUE(server.Admin({"ban", "Anna", "Insulti", "3"}).ok);
    // The ban works on a ticket issued before it, at the very next request.
    EXPECT_EQ(ErrorOf(Ask(anna, GetTitleNews{})), AccountBanned);
    ASSERT_TRUE(server.Admin({"unban", "Anna"}).ok);
    ASSERT_TRUE(server.Admin({"news", "Solo per te", "Ciao", "", "Bruno"}).ok);
    EXPECT_TRUE(Read<TitleNewsReply>(Ask(anna, GetTitleNews{})).News.empty());

    EXPECT_FALSE(server.Admin({"grant", "Anna", "Volare"}).ok);
    ASSERT_TRUE(server.Admin({"grant", "Anna", "Spia"}).ok);
    EXPECT_TRUE(server.Get().PowersOf(anna.id).Spia);

    ASSERT_TRUE(Ask(anna, AddUsernamePassword{"3933300", "anna@example.org", "segreto"}).Ok());
    // The operator can reset a password only after the player has asked for it, so the same
    // command passes after the recovery request.
    EXPECT_FALSE(server.Admin({"reset-password", "Anna"}).ok);
    Ask({}, SendRecoveryEmail{"ZARN", "anna@example.org"});
    ASSERT_TRUE(server.Admin({"reset-password", "Anna"}).ok);
    // The new password is taken as the last word of the message, so nothing may follow it in the
    // text.
    const QString password = server.Sent().back().text.section(u' ', -1);
    EXPECT_TRUE(Ask({}, LoginWithPassword{"ZARN", "3933300", password}).Ok());
    // A reset also ends the sessions opened before it.
    EXPECT_EQ(ErrorOf(Ask(anna, GetTitleNews{})), NotAuthenticated);
}

TEST_F(Accounts, TheOperatorsSwitchesHoldOnTheServerAndTheClientCannotWriteThemBack)
{
    const PremioGiornalieroDataModel& wheel = server.Get().config.Title().PremioGiornaliero;
    const AddVirtualCurrency spin{SlotCurrency(wheel.Items.at(0)), SlotAmount(wheel, wheel.Items.at(0), 1)};
    // Both get their spin while the switch is still on, so that Anna's refusal further down comes
    // from the switch and not from a missing spin.
    for (const Caller& player : {anna, bruno})
        ASSERT_TRUE(Ask(player, RunFunction{"PREMIO_RITIRATO_4302"}).Ok());

    // The client's own marker of moved friends is no switch of the operator's.
    EXPECT_FALSE(server.Admin({"revoke", "Anna", "NewFriendsMetod"}).ok);
    for (const char* name : {"CambioNick", "CreaTavolo8190", "EntraTavolo8190", "AbilitaCarimentoAvatar",
                             "ApprovaSempreAvatar", "PremioGiornaliero"})
        ASSERT_TRUE(server.Admin({"revoke", "Anna", name}).ok) << name;
    // A client that signed in before writes back its settings whole, as it loaded them.
    const ImpostazioniPlayer stale{.NewFriendsMetod = true};
    ASSERT_TRUE(Ask(anna, SetUserData{{{UserDataKey::Impostazioni, ToJson(stale)}}}).Ok());
    // The whole records are compared, so a switch that slipped back would show. NewFriendsMetod is
    // the client's and keeps what it wrote. ApprovaSempreAvatar was revoked too but is not named,
    // so its default has to equal the revoked value.
    EXPECT_EQ(ToJson(ReadUserData<ImpostazioniPlayer>(server.Get().db, anna.id, UserDataKey::Impostazioni)),
              ToJson(ImpostazioniPlayer{.CambioNick = false,
                                        .CreaTavolo8190 = false,
                                        .EntraTavolo8190 = false,
                                        .AbilitaCarimentoAvatar = false,
                                        .NewFriendsMetod = true,
                                        .PremioGiornaliero = false}));

    EXPECT_EQ(ErrorOf(Ask(anna, SetDisplayName{"Annina"})), NotAuthorized);
    EXPECT_EQ(ErrorOf(Ask(anna, RunFunction{"PREMIO_RITIRATO_4302"})), NotAuthorized);
    EXPECT_EQ(ErrorOf(Ask(anna, spin)), NotAuthorized) << "the spin that was already granted is not paid";
    // Nor the day's prize by the function that credits it in one go.
    const RunFunction prize{"PREMIO_GIORNALIERO_4104", {{"Gemme", 100}, {"Chips", 0}}};
    EXPECT_EQ(ErrorOf(Ask(anna, prize)), NotAuthorized);
    // Still the starting balance, so neither refused credit was paid in part.
    EXPECT_EQ(server.Balance(anna.id, GemmeCode), server.Get().config.Settings().StartingBalances.at(GemmeCode));
    EXPECT_TRUE(Ask(bruno, spin).Ok());
    EXPECT_TRUE(Ask(bruno, prize).Ok());
    EXPECT_TRUE(Ask(bruno, SetDisplayName{"Brunetto"}).Ok());

    // Granting this power is enough for the new name to pass, though CambioNick was revoked and is
    // not given back.
    ASSERT_TRUE(server.Admin({"grant", "Anna", "ChangeNickname"}).ok);
    EXPECT_TRUE(Ask(anna, SetDisplayName{"Annina"}).Ok());
}

TEST_F(Accounts, ADeviceCannotBeTakenFromAnotherAccount)
{
    // Unlinking a device of someone else is no error, but it reports that nothing was linked, and
    // Bruno's stays his as the next attempt to link it shows.
    EXPECT_FALSE(Read<UnlinkReply>(Ask(anna, UnlinkDevice{"device of Bruno"})).WasLinked);
    EXPECT_TRUE(Read<UnlinkReply>(Ask(anna, UnlinkDevice{"device of Anna"})).WasLinked);
    EXPECT_EQ(ErrorOf(Ask(anna, LinkDevice{"device of Bruno"})), AccountAlreadyLinked);
    // Anna has unlinked this device by now, yet Bruno still cannot take it over.
    EXPECT_EQ(ErrorOf(Ask(bruno, LinkDevice{"device of Anna"})), AccountAlreadyLinked);
}

} // namespace
} // namespace zarn::test
