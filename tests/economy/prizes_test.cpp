/*
 * Tests the ways in which a player earns gems and chips outside the tables: the reward box, free
 * gems for videos, solitaire wins and daily objectives. Rewards enter the box through an admin
 * gift, a client's request or a reached objective. They leave it when the player collects them or
 * when they expire. The tests compare the screens, the requests sent and the server's balances, so
 * a prize shown but not credited, or credited twice, is noticed. ExpectMoved measures from the
 * start of the test, so its amounts add up over successive calls.
 */
#include "core/records/dates.h"
#include "economy/objectives/objective_screens.h"
#include "economy/prizes/ricompense_app_manager.h"
#include "economy_fixture.h"
#include "support/server/recorded_games.h"

namespace zarn::test {
namespace {

struct Prizes : EconomyFixture {
    // Reopens the menu before reading, so that prizes given on the server in the meantime can
    // reach the client. The result refers to the client's live list, so a test that needs the old
    // content later has to copy it.
    const std::vector<RicompeseAppDataModel>& Box()
    {
        world.Run(0.5);
        OpenMenu();
        return client.GetApp().economy.rewards.Items();
    }

    void Gift(const QString& currency, const QString& amount)
    {
        ASSERT_TRUE(world.server.Admin({"gift", client.Id(), currency, amount, "Buon divertimento!"}).ok);
    }

    // Goes through the client's own web request, unlike a gift, which the server's admin command
    // makes. The server may therefore turn it down, and nothing is checked here.
    void AddGamesPlayedPrize(int gems, const QString& to)
    {
        client->web.AddRicompensa({"ZARN", "Hai ricevuto un regalo", "Grazie per aver Giocato a:Monte Starter", "TIMER",
                                   to, gems, EnumTipoPremio::Gemme, true});
    }

    /// As the server counts the games that it refereed.
    void SetGamesStarted(int games)
    {
        // Replaces the player's row instead of adding to it: setting 19 and then 20 leaves 20
        // games, not 39.
        world.server.Get().db.Run("REPLACE INTO game_counts VALUES (?, 'Monte', 'Starter', ?, 0)", client.Id(), games);
    }

    /// A game that the server refereed, which the player won narrowly as an opponent.
    void RefereeNarrowWin()
    {
        // Each call takes a new number at table T1, so a second win is a second game. With a bid
        // of 80, the caller's 79 points miss by one and the opponent holds the other 41 of 120.
        server::GameRecord game{.table = "T1", .game = ++games, .variante = VarianteGioco::Classica, .bid = 80};
        game.options = ConfiguredOptions(world.server.Get().config.Title(), game.variante, game.modalita);
        game.seats = {{.player = client.Id(), .role = TipoGiocatore::Avversario, .points = 41},
                      {.role = TipoGiocatore::Chiamante, .points = 79}};
        server::Services& server = world.server.Get();
        server.games.Dealt(game);
        game.ending = server::GameEnding::Result;
        server.games.Ended(game);
    }

    int games = 0;
};

TEST_F(Prizes, APlainAndAVideoRewardAreEachCollectedOnce)
{
    Gift("CP", "4500000");
    SetGamesStarted(20);
    AddGamesPlayedPrize(50, client.Id());
    ASSERT_EQ(Box().size(), 2);
    EXPECT_EQ(world.server.Get().db.One<QString>("SELECT sender || ' ' || app FROM rewards WHERE video"), "TIMER ZARN");
    window->Click("RicompenseButton");
    EXPECT_TRUE(window->Shows("17/06/2026"));
    window->Screenshot("rewards");
    window->Click("OnClickRitira");
    ExpectMoved(0, 4500000);

    window->Click("OnClickRichiediVideo");
    window->Click("OnClickGuarda");
    EXPECT_EQ(client.GetApp().ads.shownId, "VideoTimer");
    WatchVideo();
    window->Screenshot("rewards-empty");
    // The reward has been collected through the video, so asking the server directly for the same
    // 50 gems must be refused.
    EXPECT_FALSE(world.Await(client->cloud.Ricompensa({.Gemme = 50})));
    ExpectMoved(50, 4500000);
    EXPECT_TRUE(Box().empty());
}

TEST_F(Prizes, ARewardStaysWithItsOwnerUntilItIsCreditedOrExpires)
{
    Gift("GM", "70");
    Client& thief = world.AddPlayer("Ladro");
    // Collecting takes two steps: the reward is claimed and then credited. The thief claims with
    // the owner's data and gets no credit, and the owner gets none either by asking for it without
    // a claim of her own.
    world.Await(thief.GetApp().economy.rewards.GetRicompensa(Box().at(0)));
    EXPECT_FALSE(world.Await(thief->cloud.Ricompensa({.Gemme = 70})));
    EXPECT_FALSE(world.Await(client->cloud.Ricompensa({.Gemme = 70})));

    // A successful status with a meaningless body must count as a refusal, not as a granted claim.
    client.http.Answer("RitiraPremio.php", {.status = 200, .body = "?"});
    window->Click("RicompenseButton");
    window->Click("OnClickRitira");
    EXPECT_EQ(client.toasts, QStringList{"RICOMPENSA NON DISPONIBILE"});
    client.http.Heal();
    // Now the claim can pass but the credit fails. No balance moves, and the reward has to be
    // still in the box for the check below.
    client.http.Fail("RICOMPENSA_4104");
    window->Click("OnClickRitira");
    ExpectMoved(0, 0);

    // After seven full days the reward is still there, and one day more removes it.
    world.Run(7 * 24 * 3600);
    EXPECT_EQ(Box().size(), 1);
    world.Run(24 * 3600);
    EXPECT_TRUE(Box().empty());
}

TEST_F(Prizes, NoRowOffersAButtonWhileAVideoLoadsAndAFailedClaimIsToldAndOfferedAgain)
{
    Gift("CP", "1000");
    SetGamesStarted(20);
    AddGamesPlayedPrize(50, client.Id());
    // A copy, because the box changes while the test runs.
    const std::vector<RicompeseAppDataModel> box = Box();
    ASSERT_EQ(box.size(), 2);
    // The chips are a plain gift, so the one video entry is the prize of 50 gems. Its id is what
    // the request below needs.
    const int video = std::ranges::find_if(box, &RicompeseAppDataModel::Video)->IdRicompensa;
    const auto offers = [&](const char* button) { return window->IsVisible(button); };

    window->Click("RicompenseButton");
    client.Popup<RicompenseAppManager>()->OnClickRichiediVideo(video);
    // While the video loads, the plain reward loses its button too, so no second claim can start
    // in the meantime.
    EXPECT_FALSE(offers("OnClickRitira") || offers("OnClickRichiediVideo") || offers("OnClickGuarda"));
    world.Run(TrialAds::LoadSeconds + 0.1);
    EXPECT_TRUE(offers("OnClickGuarda"));
    EXPECT_FALSE(offers("OnClickRitira") || offers("OnClickRichiediVideo"));
    window->PressEscape();

    client.GetApp().ads.failLoads = true;
    window->Click("RicompenseButton");
    window->Click("OnClickRichiediVideo");
    world.Run(1);
    // A failed load restores both buttons, including the one for the video, so the player can try
    // again.
    EXPECT_TRUE(offers("OnClickRitira") && offers("OnClickRichiediVideo"));
    EXPECT_FALSE(offers("OnClickGuarda"));

    client.http.Fail("RitiraPremio.php");
    window->Click("OnClickRitira");
    EXPECT_EQ(client.toasts, QStringList{"ERRORE SERVER NON RAGGIUNGIBILE"});
    EXPECT_TRUE(offers("OnClickRitira") && offers("OnClickRichiediVideo"));
    client.http.Heal();
    window->Click("OnClickRitira");
    ExpectMoved(0, 1000);
    EXPECT_EQ(Box().size(), 1);
}

TEST_F(Prizes, AClientAddsOnlyThePrizeThatItsGamesHaveEarned)
{
    // One game short of the 20 that earn the prize.
    SetGamesStarted(19);
    AddGamesPlayedPrize(50, client.Id());
    EXPECT_TRUE(Box().empty());

    SetGamesStarted(20);
    // With enough games, a wrong amount and a wrong receiver are still refused. The table is
    // queried directly, since a prize for Bruno would not appear in this player's box.
    AddGamesPlayedPrize(51, client.Id());
    AddGamesPlayedPrize(50, world.AddPlayer("Bruno").Id());
    EXPECT_FALSE(world.server.Get().db.Exists("SELECT 1 FROM rewards"));
    AddGamesPlayedPrize(50, client.Id());
    // The same prize asked for twice is stored once.
    AddGamesPlayedPrize(50, client.Id());
    EXPECT_EQ(Box().size(), 1);
}

TEST_F(Prizes, RefusedFreeGemsMoveNothing)
{
    client.http.Fail("FREE_VIDEO_GEMME_4104");
    window->Click("FreeGemmeButton");
    window->Click("OnRichiediButton");
    window->Click("OnclickButton");
    WatchVideo();
    // The request is sent a single time: a refusal is not followed by another attempt.
    EXPECT_EQ(client.http.Sent("FREE_VIDEO_GEMME_4104").size(), 1);
    ExpectMoved(0, 0);
}

TEST_F(Prizes, FreeGemsAlternateTheNetworksAndNeedTheWholeVideo)
{
    window->Click("FreeGemmeButton");
    window->Screenshot("free-gems");
    for (const char* video : {"trial-rewarded", "FreeCoinVideo"}) {
        window->Click("OnRichiediButton");
        window->Click("OnclickButton");
        EXPECT_EQ(client.GetApp().ads.shownId, video);
        WatchVideo();
    }
    // The third video is closed at once and pays nothing, so the gems come to 2 × 25 = 50 and the
    // server counts 2 views.
    window->Click("OnRichiediButton");
    window->Click("OnclickButton");
    window->Click("CloseAd");
    ExpectMoved(50, 0);
    EXPECT_EQ(world.server.Get().db.One<int>("SELECT count(*) FROM video_views"), 2);

    // Starts at 2 for the videos already watched, so 98 more are granted before the refusal at
    // 100. The bound in the loop ends the test even if no refusal comes, and the count would then
    // be 101.
    int videos = 2;
    while (videos <= 100 && world.Await(client->cloud.FreeGemme(25)))
        ++videos;
    EXPECT_EQ(videos, 100);
    world.Run(24 * 3600);
    EXPECT_TRUE(world.Await(client->cloud.FreeGemme(25)));
}

TEST_F(Prizes, TheSolitairePaysOnlySoManyWinsADay)
{
    int wins = 0;
    while (wins <= 100 && world.Await(client->cloud.WinSolitario(100)))
        ++wins;
    // The 101st win is refused, so the day pays 100 × 100 = 10000 gems. The loop is bounded in the
    // same way as the one for videos.
    EXPECT_EQ(wins, 100);
    ExpectMoved(10000, 0);
}

TEST(Objectives, AGameCountsForItsRole)
{
    using enum EnumObbiettiviGiornalieri;
    using enum TipoGiocatore;
    // The points are the caller's, also in the opponents' rows, against a bid of 80. At 80 the
    // caller just wins and at 79 the opponents do. A full 120 is the caller's sweep, while the
    // opponents' needs fewer than 60, as the rows for 60 and 59 show. The lists are compared in
    // order.
    const std::vector<std::tuple<TipoGiocatore, int, std::vector<EnumObbiettiviGiornalieri>>> cases{
        {Chiamante, 79, {GiocaChiamante}},
        {Chiamante, 80, {GiocaChiamante, VinciChiamante, VinciSoffioChiamante}},
        {SuperChimante, 120, {GiocaChiamante, VinciChiamante, CappottoChiamante}},
        {Compagno, 81, {GiocaCompagno, VinciCompagno}},
        {Avversario, 80, {GiocaAvversario}},
        {Avversario, 79, {GiocaAvversario, VinciAvversario, VinciSoffioAvversario}},
        {Avversario, 60, {GiocaAvversario, VinciAvversario}},
        {None, 59, {GiocaAvversario, VinciAvversario, CappottoAvversario}},
    };
    for (const auto& [role, points, counted] : cases)
        EXPECT_EQ(ObbiettiviOf(role, 80, points), counted) << NameOf(role).toStdString() << ' ' << points;
}

TEST_F(Prizes, AnObjectiveIsAnnouncedAndRewardedOnceAndStartsAgainTheNextDay)
{
    // Reports the same game on both sides: the server gets its own record, and the client checks
    // its objectives with bid 80 and 79 points.
    const auto winNarrowly = [&] {
        RefereeNarrowWin();
        client.GetApp().economy.objectives.CheckObbiettivo(TipoGiocatore::Avversario, 80, 79);
        world.Run(0.5);
    };
    winNarrowly();
    window->Screenshot("objective-reached");
    window->Click("OnClickClose");
    // The second win of the day brings neither a new popup nor a second reward.
    winNarrowly();
    EXPECT_FALSE(client.Popup<ObbiettivoRaggiuntoManager>());
    EXPECT_EQ(Box().size(), 1);

    Restart();
    // Still shown after a new sign-in, so the progress was saved and did not live only in the
    // client's memory.
    EXPECT_TRUE(window->Shows("1/12"));
    window->Click("ObbiettiviButton");
    window->Screenshot("objectives");

    world.Run(24 * 3600);
    // The client asks for the time again after the jump, so that the next win is booked on the new
    // day.
    world.Await(client->serverTime.GetDataInternet());
    winNarrowly();
    auto saved = client.http.LastFields("SaveObbiettivi.php");
    EXPECT_EQ(saved["DATA"], "11-06-2026");
    // Two games were counted the day before. The 1 shows that the count began anew instead of
    // going on to 3.
    EXPECT_EQ(saved["GiocaAvversario"], "1");
}

} // namespace
} // namespace zarn::test
