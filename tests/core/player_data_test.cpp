/*
 * Checks what a client loads and keeps at sign-in, such as configuration, statistics, friends,
 * blocks and dictionary, and how it treats pictures and links. Most tests change the server's data
 * or its answers, sign in again or call the service directly, then look at the client's state and
 * at the requests that were sent. The number of requests matters as much as the result, since it
 * shows what is fetched or written again.
 */
#include "core/dialogs/dialog_screens.h"
#include "support/expected_warning.h"
#include "support/window/window.h"

namespace zarn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PlayerLoading : testing::Test {
    World world;
    Client& client = world.AddPlayer("Anna");
};

TEST_F(PlayerLoading, TheConfigurationKeepsTheFirstOfEachKnownModeAndUsesTheStoresUpdateRules)
{
    // Of the four entries two remain: the unknown Boh is dropped, and so is the second Hard, which
    // would otherwise replace the first and lose its Mani of 7.
    world.server.EditTitleData("04302_IMPOSTAZIONI_MODALITA_MONTE", [](json::value& modes) {
        modes = *ParseJson(R"({"Lista":[{"Modalita":"Hard","Mani":[7]},{"Modalita":"Boh"},{"Modalita":"Hard"},
                                        {"Modalita":"Torneo"}]})");
    });
    world.server.EditTitleData("04104_IMPOSTAZIONI_APP", [](json::value& app) {
        // The Google rules take the place of the default ones, so 4001 is read where 9999 was
        // written.
        app.at("Aggiornamento") = *ParseJson(R"({"Google":{"Versione":4001},"Default":{"Versione":9999}})");
    });
    world.server.SetUserData(client.Id(), "APP_VERSION", "prova");
    world.SignInAgain(client);

    const AppTitle& title = client->title;
    ASSERT_EQ(title.Modes(VarianteGioco::Monte).size(), 2);
    EXPECT_THAT(title.FindMode(VarianteGioco::Monte, ModalitaGioco::Hard)->Mani, ElementsAre(7));
    EXPECT_EQ(title.Impostazioni.Aggiornamento.Default.Versione, 4001);
    EXPECT_EQ(title.ServerChiamaDue.AppVersion, "prova");
    EXPECT_NE(title.ServerBriscola.AppVersion, "prova");
}

TEST_F(PlayerLoading, OlderStatisticsMoveToTheWebApiOnce)
{
    // Extreme is added to Battle, 10 + 3 games and 4 + 1 wins, which makes 13 and 5. The 50 games
    // of BriscolaScoperta are left out of the sum.
    world.server.SetUserData(client.Id(), "STATISTICHE_PARTITE",
                             R"({"Monte":{"Battle":{"Iniziate":10,"Vittorie":4},"Extreme":{"Iniziate":3,"Vittorie":1}},
                                 "BriscolaScoperta":{"Hard":{"Iniziate":50}}})");
    // The second sign-in finds the same old data and must not add it twice. Each round posts 30
    // rows, hence the 60 below.
    for (int signIn = 0; signIn < 2; ++signIn) {
        world.SignInAgain(client);
        EXPECT_EQ(client->statistics.GetStatistica(VarianteGioco::Monte, ModalitaGioco::Battle),
                  (StatisticaPartite{13, 5}));
        EXPECT_EQ(client->statistics.SumAll(), (StatisticaPartite{13, 5}));
    }
    // The server counts only the games that it refereed, so it never has these and each sign-in posts them again.
    EXPECT_EQ(client.http.Sent("Aggiorna.php").size(), 60);
}

TEST_F(PlayerLoading, ZerosNeverReplaceTheStoredStatistics)
{
    world.server.Get().db.Run("INSERT INTO game_counts VALUES (?, 'Classica', 'Hard', 1, 0)", client.Id());
    // With the reading broken the client holds only zeros. Posting them could wipe the stored
    // game, so nothing may be sent until a reading has succeeded.
    client.http.Fail("Statistiche/Get.php");
    world.SignInAgain(client);
    client->web.CreaStatistiche();
    world.Run(1);
    EXPECT_TRUE(client.http.Sent("Aggiorna.php").empty());

    client.http.Heal();
    client->web.CreaStatistiche();
    world.Run(1);
    EXPECT_EQ(client.http.Sent("Aggiorna.php").size(), 30);
    world.SignInAgain(client);
    EXPECT_EQ(client->statistics.GetStatistica(VarianteGioco::Classica, ModalitaGioco::Hard),
              (StatisticaPartite{1, 0}));
}

TEST_F(PlayerLoading, FriendsCountAsMovedOnlyWhenEveryRowWasWritten)
{
    const std::vector<PlayerProfile> friends{{"A1", "Bruno"}, {"A2", "Carla"}};
    for (const int status : {500, 200}) {
        // Cleared for each round, so that the true after status 200 comes from that round and the
        // 500 leaves it false.
        client->player.Impostazioni.NewFriendsMetod = false;
        client.http.Heal();
        client.http.Answer("AddAmico.php", {.status = status});
        client->web.FillAmicoDb(friends);
        world.Run(3);
        EXPECT_EQ(client->player.Impostazioni.NewFriendsMetod, status == 200);
    }
    EXPECT_EQ(client.http.Sent("AddAmico.php").size(), 8);
}

TEST_F(PlayerLoading, ABlockIsAskedForStoredOnceAndCountsFromTheNextSignIn)
{
    const PlayerRef bruno{"00000000000000B1", "Bruno"};
    // Blocking oneself is refused straight away, with no question to confirm.
    client->cloud.AddToBlackList(client->player.Ref());
    for (const bool expected : {true, false}) {
        // The call waits for the player's answer, so the dialog has to be confirmed before the
        // future is awaited. The second round is confirmed as well and then refused as a
        // duplicate.
        const Future<bool> added = client->cloud.AddToBlackList(bruno);
        client.Popup<YesNoManager>()->OnClickConferma();
        EXPECT_EQ(world.Await(added), expected);
    }
    EXPECT_THAT(client.toasts, ElementsAre("NON CONSENTITO", "GIOCATORE GIA INSERITO"));
    EXPECT_FALSE(client->player.IsInMyBlackList(bruno.PlayFabId));
    world.SignInAgain(client);
    EXPECT_TRUE(client->player.IsInMyBlackList(bruno.PlayFabId));
}

TEST_F(PlayerLoading, TheChatIsSuspendedOnlyByAReportThatEndsAfterToday)
{
    // Only the day counts: a report that ends at 23:00 today no longer suspends. Both date formats
    // are understood, and a text that is no date does not suspend.
    for (const auto& [unlock, suspended] :
         {std::pair("2026-06-10 23:00:00", false), {"11/06/2026", true}, {"mai", false}}) {
        client.http.Heal();
        client.http.Answer("GetSegnalazioni.php", {200, QByteArray(R"([{"DataSblocco":")") + unlock + "\"}]"});
        ASSERT_TRUE(world.Await(client->web.CoutSegnalazioni()));
        EXPECT_EQ(client->player.Chat.Sospesa, suspended) << unlock;
    }
}

TEST_F(PlayerLoading, TheDictionaryIsDownloadedOnceAndAFailureLeavesNoFile)
{
    EXPECT_TRUE(client->dictionary.IsChatPulita("ciao, bella partita! 61"));
    EXPECT_FALSE(client->dictionary.IsChatPulita("ciao xqzt"));
    world.SignInAgain(client);
    EXPECT_EQ(client.http.Sent("0001.txt").size(), 1);

    // Removing the stored file forces a new download. The answer has a body that looks like a
    // dictionary, but with status 500 it must not be saved.
    client.files.contents.erase("Dizionario/0001.txt");
    client.http.Answer("0001.txt", {500, "CIAO"});
    {
        // Has to exist before the sign-in that logs the warning, and its scope covers nothing
        // else.
        const ExpectedWarning logged("Dizionario/0001.txt could not be downloaded: HTTP 500");
        world.SignInAgain(client);
    }
    EXPECT_FALSE(client.files.Read("Dizionario/0001.txt"));
    // Without a dictionary no word is known, so even a greeting that passed before is refused.
    EXPECT_FALSE(client->dictionary.IsChatPulita("ciao"));
}

TEST_F(PlayerLoading, APictureIsFetchedOnceAndItsNameCannotSteerTheRequest)
{
    const QString folder = client->web.Urls().AvatarImageUrl;
    client.http.ForgetSent();
    // Not awaited, so the second call asks for the same picture while the first may still be
    // loading; both must share one request.
    client->images.LoadAvatarImage(folder, DefaultAvatar);
    EXPECT_FALSE(world.Await(client->images.LoadAvatarImage(folder, DefaultAvatar)).isNull());
    // A name that climbs out of the folder gives an empty picture and sends nothing, which keeps
    // the count below at 1.
    EXPECT_TRUE(world.Await(client->images.LoadAvatarImage(folder, "../Api/Amici/GetListaAmici.php")).isNull());
    EXPECT_EQ(client.http.Sent("/ZARN/").size(), 1);

    world.Await(client->images.LoadAvatarImage(folder, "AvatarList.php?x=1"));
    // The question mark stays part of the file name and does not start a query.
    EXPECT_FALSE(client.http.Sent("AvatarList.php").back().url.hasQuery());
}

TEST_F(PlayerLoading, OnlyWebAndSmsAddressesAreOpened)
{
    // The file address and the empty one are dropped without a toast, while the other two reach
    // the device in order.
    for (const char* address : {"file:///etc/passwd", "", "https://example.org/a", "sms:123?body=a"})
        client->OpenUrl(address);
    EXPECT_THAT(client.device.openedUrls, ElementsAre(QUrl("https://example.org/a"), QUrl("sms:123?body=a")));
    EXPECT_THAT(client.toasts, IsEmpty());
}

TEST_F(PlayerLoading, AnAddressThatNothingOpensIsShownToThePlayer)
{
    // The address is allowed but the device cannot open it, so the player gets it as text.
    client.device.opens = false;
    client->OpenUrl("https://example.org/pages/termini.html");
    EXPECT_THAT(client.toasts, ElementsAre("Impossibile aprire https://example.org/pages/termini.html"));
}

} // namespace
} // namespace zarn::test
