/*
 * Checks how a player gets in and what he may then change about himself: device and password
 * accounts, limits on both, bans, expiry and recovery, then nicknames and the data a client
 * writes. Both suite names stand for the same fixture, so each test starts on a new server. Most
 * requests go through Ask, which waits for the reply. The two tests of limits call the server's
 * handler themselves, because they need a peer address on the request or several replies pending
 * at once.
 */
#include "server_fixture.h"

namespace zarn::test {
namespace {

using enum BackendErrorCode;
using SignIn = ServerFixture;

TEST_F(SignIn, ADeviceGetsOneAccountAndOnlyWhenItAsks)
{
    // None of these three refusals may leave an account behind. Two of them use the device that
    // signs in next, and NewlyCreated would be false there if they had.
    EXPECT_EQ(ErrorOf(Ask({}, LoginWithDevice{"ZARN", "phone", false})), AccountNotFound);
    EXPECT_EQ(ErrorOf(Ask({}, LoginWithDevice{"OTHER", "phone", true})), InvalidTitleId);
    EXPECT_EQ(ErrorOf(Ask({}, LoginWithDevice{"ZARN", "", true})), InvalidParams);

    const auto first = Read<LoginReply>(Ask({}, LoginWithDevice{"ZARN", "phone", true}));
    EXPECT_TRUE(first.NewlyCreated);
    EXPECT_THAT(first.Profile.PlayFabId.toStdString(), testing::MatchesRegex("[0-9A-F]{16}"));
    EXPECT_EQ(first.Profile.DisplayName, "");
    EXPECT_EQ(first.Profile.AvatarUrl, R"({"Custom":false,"Player":"A-Avatar","Team":""})");
    EXPECT_EQ(first.Account.Created, clock.WallClock());
    EXPECT_EQ(first.VirtualCurrency, server.Get().config.Settings().StartingBalances);

    // The create flag does no harm on a known device: the same account comes back, with a fresh
    // ticket.
    const auto second = Read<LoginReply>(Ask({}, LoginWithDevice{"ZARN", "phone", true}));
    EXPECT_FALSE(second.NewlyCreated);
    EXPECT_EQ(second.Profile.PlayFabId, first.Profile.PlayFabId);
    EXPECT_NE(second.SessionTicket, first.SessionTicket);
}

TEST_F(SignIn, ByPassword)
{
    const QString id = server.AddPasswordAccount("393331234567", "segreto", "Anna");
    // The password is wrong only in its capital S, so case counts. An unknown username has a code
    // of its own, and an empty password is a malformed request rather than a wrong one.
    EXPECT_EQ(ErrorOf(Ask({}, LoginWithPassword{"ZARN", "393331234567", "Segreto"})), InvalidUsernameOrPassword);
    EXPECT_EQ(ErrorOf(Ask({}, LoginWithPassword{"ZARN", "390000000000", "segreto"})), AccountNotFound);
    EXPECT_EQ(ErrorOf(Ask({}, LoginWithPassword{"ZARN", "393331234567", ""})), InvalidParams);

    const auto reply = Read<LoginReply>(Ask({}, LoginWithPassword{"ZARN", "393331234567", "segreto"}));
    EXPECT_EQ(reply.Profile.DisplayName, "Anna");
    EXPECT_EQ(reply.Account.Username, "393331234567");
    EXPECT_EQ(server.Get().PlayerOfTicket(reply.SessionTicket), id);
}

TEST_F(SignIn, OneAddressMakesOnlySoManyDeviceAccountsADay)
{
    // Ask sets no peer, so the address is put on by hand here. The clock is not run: the reply is
    // expected at once, and a pending one comes back as a default response.
    const auto from = [this](const QString& device, const QByteArray& peer, bool create = true) {
        HttpRequest request = OperationRequest(LoginWithDevice{"ZARN", device, create});
        request.peer = peer;
        const Future<HttpResponse> reply = server.Handle(request);
        return reply.Peek() ? *reply.Peek() : HttpResponse{};
    };
    const auto players = [this] { return server.Get().db.One<int>("SELECT count(*) FROM players").value(); };
    // The limit is read from the settings, so the loop fills it exactly whatever its value.
    const int most = server.Get().config.Settings().MaxNewAccountsPerAddress;
    EXPECT_GE(most, 50) << "more than a household makes";
    for (int device = 0; device < most; ++device)
        ASSERT_TRUE(from(QString("phone%1").arg(device), "10.0.0.1").Ok()) << device;

    const HttpResponse refused = from("one more", "10.0.0.1");
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(ErrorOf(refused), TooManyRequests);
    EXPECT_EQ(players(), most) << "nothing is created";
    // Without the create flag the answer is the usual one for an unknown device, so the limit
    // bears on creating accounts and not on asking.
    EXPECT_EQ(ErrorOf(from("one more", "10.0.0.1", false)), AccountNotFound);
    EXPECT_TRUE(from("phone0", "10.0.0.1").Ok()) << "an account that exists still signs in";
    EXPECT_TRUE(from("elsewhere", "10.0.0.2").Ok());
    EXPECT_TRUE(Ask({}, LoginWithDevice{"ZARN", "in memory", true}).Ok()) << "no address, no count";

    // Virtual time, so nothing really waits. The fixture's clock starts at noon, so these 24 hours
    // also cross midnight.
    clock.RunFor(std::chrono::hours(24));
    EXPECT_TRUE(from("one more", "10.0.0.1").Ok()) << "the count starts again with the day";
}

TEST_F(SignIn, AFloodOfPasswordsTakesOnePlaceOfTheQueueAndAnAddressAFew)
{
    // Only builds the request. Sending is left to the test, so that many can be pending before the
    // clock moves.
    const auto from = [](const QString& username, const QByteArray& peer) {
        HttpRequest request = OperationRequest(LoginWithPassword{"ZARN", username, "segreto"});
        request.peer = peer;
        return request;
    };
    // A pending reply counts as neither ok nor busy. That is why busy can be checked before the
    // clock runs: it shows that the refusal came at once.
    const auto ok = [](const Future<HttpResponse>& reply) { return reply.Peek() && reply.Peek()->Ok(); };
    const auto busy = [](const Future<HttpResponse>& reply) {
        return reply.Peek() && ErrorOf(*reply.Peek()) == TooManyRequests;
    };
    for (const char* name : {"Anna", "Bruno", "Carla", "Dario", "Elena", "Fabio"})
        server.AddPasswordAccount(QString("39333") + name, "segreto", name);
    // Anna's flood, and nobody else's, is turned away until her one place has been served.
    std::vector<Future<HttpResponse>> flood;
    // The clock stands still during the loop, so no request is served before the last has been
    // sent. One of the 80 keeps its place and the rest are turned away.
    for (int sent = 0; sent < 80; ++sent)
        flood.push_back(server.Handle(from("39333Anna", "10.0.0.1")));
    // Bruno shares the address of the flood and still gets in, while Anna is refused even from
    // another address: this limit follows the account.
    const Future<HttpResponse> bruno = server.Handle(from("39333Bruno", "10.0.0.1"));
    const Future<HttpResponse> refused = server.Handle(from("39333Anna", "10.0.0.9"));
    EXPECT_TRUE(busy(refused));
    clock.RunFor(ToDuration(1));
    EXPECT_TRUE(ok(bruno));
    EXPECT_EQ(std::ranges::count_if(flood, ok), 1);
    // Once the waiting request has been served, Anna's place is free again.
    EXPECT_TRUE(Ask({}, LoginWithPassword{"ZARN", "39333Anna", "segreto"}).Ok());

    // Five accounts at one address: the fifth waits for a place there, but not at another address.
    std::vector<Future<HttpResponse>> household;
    for (const char* name : {"Bruno", "Carla", "Dario", "Elena", "Fabio"})
        household.push_back(server.Handle(from(QString("39333") + name, "10.0.0.2")));
    // Five different accounts, so the limit per account plays no part: four places at the address
    // are taken and Fabio's request is the one refused.
    EXPECT_TRUE(busy(household.back()));
    // Sent before the clock runs, so it also shows that the refused request did not use up Fabio's
    // own place.
    const Future<HttpResponse> elsewhere = server.Handle(from("39333Fabio", "10.0.0.3"));
    clock.RunFor(ToDuration(1));
    EXPECT_TRUE(ok(elsewhere));
    // Takes out Fabio's refused reply, since the other four are the ones that must succeed.
    household.pop_back();
    EXPECT_TRUE(std::ranges::all_of(household, ok));
}

TEST_F(SignIn, NoSecretIsStored)
{
    server.AddPasswordAccount("39333", "segreto", "Anna");
    const Caller bruno = SignUp("Bruno");
    // The script receives the device's name in two fields, so a copy kept by it would show up in
    // the snapshot.
    ASSERT_TRUE(Post(bruno, "/ZARN/Api/Users/SaveLogin.php",
                     {{"MASTER_CUSTOMID", "device of Bruno"},
                      {"MASTER_PLAYFABID", bruno.id},
                      {"MASTER_DISPLAYNAME", "Bruno"},
                      {"PLAYFABID", bruno.id},
                      {"DISPLAYNAME", "Bruno"},
                      {"CUSTOMID", "device of Bruno"}})
                    .Ok());

    const QString stored = Snapshot().join(u'\n');
    // Shows that the snapshot really holds the password's row. Without this, the checks for absent
    // text below could pass on an empty dump.
    EXPECT_TRUE(stored.contains("$argon2id$"));
    for (const QString& secret : QStringList{"segreto", "device of Bruno", bruno.ticket}) {
        EXPECT_FALSE(stored.contains(secret, Qt::CaseInsensitive)) << secret.toStdString();
        // Snapshot prints blobs as hex, so a secret kept as bytes would only be found this way:
        // "segreto" would read 7365677265746F. The case is ignored because toHex writes small
        // letters and SQLite capitals.
        EXPECT_FALSE(stored.contains(secret.toUtf8().toHex(), Qt::CaseInsensitive)) << secret.toStdString();
    }
}

TEST_F(SignIn, ABanStopsSignInAndTicketsUntilItEnds)
{
    const Caller anna = SignUp("Anna");
    // Two days from noon on 4 March is noon on 6 March, the time that the refusal has to show
    // under the reason.
    server.Ban(anna.id, "Insulti", clock.WallClock().addDays(2));

    const HttpResponse refused = Ask({}, LoginWithDevice{"ZARN", "device of Anna", true});
    EXPECT_EQ(ErrorOf(refused), AccountBanned);
    EXPECT_THAT(FromJson<BackendError>(refused.body)->Details["Insulti"],
                testing::ElementsAre("Fino al 06-03-2026 12:00 UTC"));
    // This ticket was issued before the ban, so refusing new sign-ins alone would not be enough.
    EXPECT_EQ(ErrorOf(Ask(anna, GetInventory{})), AccountBanned);
    EXPECT_FALSE(server.Get().PlayerOfTicket(anna.ticket));

    // The clock stands exactly at the end of the ban, which no longer counts as banned. The old
    // ticket works again, so a ban suspends tickets without destroying them.
    clock.SetWallClock(clock.WallClock().addDays(2));
    EXPECT_TRUE(Ask(anna, GetInventory{}).Ok());
}

TEST_F(SignIn, ATicketExpires)
{
    const Caller anna = SignUp("Anna");
    // Exactly TicketDays after the sign-in the ticket is already refused: the last moment is not
    // included. GetTime still answers, as it needs no ticket.
    clock.SetWallClock(clock.WallClock().addDays(server.Get().config.Settings().TicketDays));
    EXPECT_EQ(ErrorOf(Ask(anna, GetInventory{})), NotAuthenticated);
    EXPECT_EQ(Read<TimeReply>(Ask({}, GetTime{})).Time, clock.WallClock());
}

TEST_F(SignIn, RecoveryMailsOnlyAnAccountAndAnswersAlike)
{
    server.AddPasswordAccount("39333", "segreto", "Anna", "anna@example.org");
    // The body is the same for all three, so a caller cannot learn from it whether an address has
    // an account.
    for (const char* address : {"nobody@example.org", "Anna@example.org", "anna@example.org"})
        EXPECT_EQ(Ask({}, SendRecoveryEmail{"ZARN", address}).body, "{}") << address;
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_EQ(server.Sent().size(), 1u);
    EXPECT_EQ(server.Sent().front().to, "anna@example.org");
    EXPECT_EQ(ErrorOf(Ask({}, SendRecoveryEmail{"ZARN", "anna"})), InvalidEmailAddress);
}

TEST_F(SignIn, TheDefaultTitleDataLetsANewPlayerPlayEverything)
{
    SignUp("Anna");
    // SignUp returns only the id and the ticket, so a second sign-in is needed to get the whole
    // reply.
    LoginReply reply = SignInAgain("Anna");
    AppTitle title;
    ASSERT_EQ(title.GetTitleData(reply.TitleData), std::nullopt);
    EXPECT_FALSE(reply.TitleData.contains("server"));
    EXPECT_EQ(title.Impostazioni.ServerUrl.Users, "http://zarn.test:7440/ZARN/Api/Users/");
    EXPECT_EQ(title.ListaObbiettivi.Items.size(), EnumMembers<EnumObbiettiviGiornalieri>().size());

    std::set<QString> applications;
    for (const VarianteGioco variante : AllVariants) {
        // Must come before DefaultServer is read, as it selects the server of the variant. The ids
        // go into a set, so its final size shows that no two variants share one.
        title.UseServerOf(variante);
        applications.insert(title.DefaultServer.AppIdRealtime);
        EXPECT_EQ(title.Modes(variante).size(), IsFivePlayer(variante) ? 6u : 4u);
        for (const ModalitaModel& mode : title.Modes(variante)) {
            EXPECT_TRUE(mode.Abilitato);
            EXPECT_GE(reply.VirtualCurrency[ChipsCode], 100 * mode.Posta.PostaChips);
            // CauzioneGemme counts once and IngressoGemme a hundred times: with 10 and 2, the
            // starting balance would have to be at least 210.
            EXPECT_GE(reply.VirtualCurrency[GemmeCode], mode.Posta.CauzioneGemme + 100 * mode.Posta.IngressoGemme);
        }
    }
    EXPECT_EQ(applications.size(), AllVariants.size());
}

using Profile = ServerFixture;

TEST_F(Profile, NicknamesFollowTheRuleAndAreUnique)
{
    SignUp("Anna");
    const Caller bruno = SignUp("Bruno");
    EXPECT_EQ(ErrorOf(Ask(bruno, SetDisplayName{"aNNa"})), NameNotAvailable);
    // Among these, the sixteen characters test the length and "Bruno\n" catches a pattern whose
    // end also matches before a final line break.
    for (const char* name : {"", "Mario_88", "two words", "sixteenletters16", "xStaffx", "Bruno\n", "O'Hara"})
        EXPECT_EQ(ErrorOf(Ask(bruno, SetDisplayName{name})), InvalidParams) << name;
    // The name is his own in other letters, so the check for duplicates has to leave out the
    // player who asks.
    EXPECT_TRUE(Ask(bruno, SetDisplayName{"BRUNO"}).Ok());

    // Written on the server's side, since a client may not set this key. It lifts the rule: the
    // new name has both a space and "Staff", each refused above.
    server.SetUserData(bruno.id, UserDataKey::Poteri, ToJson(PoteriPlayer{.NickSempreValido = true}));
    EXPECT_TRUE(Ask(bruno, SetDisplayName{"Staff ZARN"}).Ok());
    EXPECT_EQ(SignInAgain("Bruno").Profile.DisplayName, "Staff ZARN");
}

TEST_F(Profile, WhatTheClientWritesComesBackAtSignIn)
{
    const Caller anna = SignUp("Anna");
    const QString avatar = ToJson(AvatarImageUrl{.Player = "B-Avatar", .Team = "TEAM_" + anna.id});
    const std::map<QString, QString> data{{UserDataKey::Chat, R"({"LimitaParole":true})"}};
    const std::vector<StatisticValue> statistics{{"Versione", 4302}};
    QStringList observed;
    // The observer holds a reference to the local list, which therefore has to outlive the
    // requests below.
    server.Get().hooks.statisticPosted.Observe(
        [&](server::Call&, const StatisticValue& posted) { observed.append(posted.StatisticName); });

    EXPECT_TRUE(Ask(anna, SetAvatarUrl{avatar}).Ok());
    EXPECT_TRUE(Ask(anna, SetUserData{data}).Ok());
    EXPECT_TRUE(Ask(anna, SetStatistics{statistics}).Ok());

    const LoginReply reply = SignInAgain("Anna");
    EXPECT_EQ(reply.Profile.AvatarUrl, avatar);
    EXPECT_EQ(reply.UserData, data);
    EXPECT_EQ(ToJson(reply.Statistics), ToJson(statistics));
    EXPECT_THAT(observed, testing::ElementsAre("Versione"));
}

TEST_F(Profile, ARefusedWriteKeepsNoneOfItsParts)
{
    const Caller anna = SignUp("Anna");
    const QStringList before = Snapshot();
    // Each request pairs the permitted Chat key with a refused one. Keeping Chat while refusing
    // the other would show in the snapshot at the end.
    for (const char* key : {UserDataKey::Poteri, UserDataKey::PremioGiornaliero, UserDataKey::LimitaTavolo, "Unknown"})
        EXPECT_EQ(ErrorOf(Ask(anna, SetUserData{{{UserDataKey::Chat, "{}"}, {key, "{}"}}})), NotAuthorized) << key;
    EXPECT_EQ(ErrorOf(Ask(anna, SetUserData{{{UserDataKey::Chat, R"({"Abilitata":7})"}}})), InvalidParams);
    // "Versione" alone is accepted from a client, so it is the second entry that must bring down
    // the whole request.
    EXPECT_EQ(ErrorOf(Ask(anna, SetStatistics{{{"Versione", 1}, {"MEDAGLIE_Monte_Hard", 990000}}})), NotAuthorized);
    EXPECT_EQ(ErrorOf(Ask(anna, SetAvatarUrl{R"({"Player":"../../secret"})"})), InvalidParams);
    EXPECT_EQ(Snapshot(), before);
}

} // namespace
} // namespace zarn::test
