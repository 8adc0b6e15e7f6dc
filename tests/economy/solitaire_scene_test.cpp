/*
 * Plays the solitaire scene as a player would, against a simulated world with its own clock,
 * server and ads. The fixture either stores a chosen deal on the server and opens the scene on it,
 * or lets the client shuffle. Cards are then played by touching the window or, faster, by calling
 * the manager's click handlers directly. The results are read from three sides: the manager's game
 * state, the requests the client has sent, and the balances at the server compared with those
 * taken before the first game. Each wait matters, because dealing, card moves, ads and payments
 * take simulated time.
 */
#include "economy/solitaire/game_manager.h"
#include "economy/solitaire/risultato_solitario_manager.h"
#include "support/window/window.h"

#include <algorithm>

namespace zarn::test {
namespace {

/// The aces come last, so every card that is wanted lies on top.
SolitaireDeal EasyDeal()
{
    SolitaireDeal deal = UnshuffledDeal();
    std::ranges::reverse(deal);
    return deal;
}

/// Once its eight face-down tops are turned, every pile shows a Tre, Cinque, Sette or Cavallo, and none of them can go
/// anywhere: the aces and the other cards stay buried.
SolitaireDeal StuckDeal()
{
    // The value counts from zero, so the Tre (value 2) has the ids 9 to 12 and the Cavallo (value
    // 8) the ids 33 to 36.
    const auto id = [](int value, int seme) { return value * 4 + seme + 1; };
    std::vector<int> tops;
    // The ranks are two apart, so no top can go onto another: a card moves onto the id four
    // higher, and 9 would need 13, which is buried.
    for (const int value : {2, 4, 6, 8}) {
        for (int seme = 0; seme < 4; ++seme)
            tops.push_back(id(value, seme));
    }
    // The other 24 of the 40 cards, kept in their unshuffled order.
    std::vector<int> buried;
    for (const int card : UnshuffledDeal()) {
        if (std::ranges::find(tops, card) == tops.end())
            buried.push_back(card);
    }
    // The tops of the piles that get no face-up card are dealt 17th, 18th, 20th and so on.
    constexpr std::array FaceDownTops{17, 18, 20, 23, 24, 27, 29, 30};
    SolitaireDeal deal{};
    auto nextTop = tops.begin();
    auto nextBuried = buried.begin();
    for (int turn = 0; turn < CarteNelMazzo; ++turn) {
        // Eight turns from the list and the eight from 32 on take the sixteen tops, and the other
        // 24 turns take the buried cards. Both iterators run out together on the last turn; a
        // change to the list of turns must keep these counts equal, or one of them runs past its
        // end.
        const bool top = turn >= 32 || std::ranges::find(FaceDownTops, turn) != FaceDownTops.end();
        deal[turn] = top ? *nextTop++ : *nextBuried++;
    }
    return deal;
}

struct SolitaireScene : testing::Test {
    // Looked up anew at each call, so the tests hold no reference across a change of scene.
    GameManager& Scene() { return *client.Scene<GameManager>(); }

    // The tests use 1 to get a stored deal after a finished game, and 0 to play shuffles that ask
    // nothing of the server.
    void SetFrequenza(int games) { client->title.Impostazioni.MiniGame.Solitario.Frequenza = games; }

    void Open()
    {
        client->navigator.LoadScene("Menu");
        world.Run(0.5);
        window.Click("SolitarioButton");
        Deal();
    }

    void Deal()
    {
        world.Run(3);
        window.Settle(2);
        // A fatal assertion in a helper leaves only the helper: the calling test goes on, and may
        // then report further failures that follow from this one.
        ASSERT_TRUE(Scene().Game().IsDealt());
    }

    /// With a `Frequenza` of 1, the game after a finished one is the server's.
    void OpenWith(const SolitaireDeal& deal)
    {
        SetFrequenza(1);
        // Counting a finished game makes the coming one the game after it, so this and the stored
        // deal must both precede Open.
        client.GetApp().economy.solitaireDeals.CountFinishedGame();
        client->web.AddSequenzaSolitario(DealToString(deal));
        Open();
        ASSERT_EQ(Scene().Game().Deal(), deal);
        // Forgets the requests made while opening, so that later checks see just what the game
        // itself sends.
        client.http.ForgetSent();
    }

    void Touch(int id)
    {
        // The card is found by the name of its view, and the pause lets its move end before the
        // next touch.
        window.Click(QString("Carta%1").arg(id));
        window.Settle(1.6);
    }

    void WinEasyDeal()
    {
        // Ascending ids bring each seme home from its ace upwards, and the reversed deal has the
        // wanted card on top by then. A face-down card needs one click to be turned and a second
        // to go home.
        for (const int id : UnshuffledDeal()) {
            if (!Scene().Game().IsFaceUp({id}))
                Scene().OnClickCard(id);
            Scene().OnClickCard(id);
        }
        window.Settle(2);
    }

    /// Plays on without a plan, with or without hints, until the game ends.
    void PlayOut(bool hints)
    {
        while (Scene().GetPhase() == GameManager::Phase::Playing) {
            // Hints are used up before each blind round, since a blind move can open new ones.
            while (hints && !Scene().Game().Aiuti().empty())
                Scene().Aiuto();
            for (const int id : UnshuffledDeal()) {
                Scene().OnClickCard(id);
                // A card that could not go home stays selected. It is tried on the next rank of
                // its seme, as 7 on 11, if that card is on top; otherwise a second click on the
                // card itself drops the selection. Ids above 36 have no next rank.
                if (Scene().Game().SelectedCard())
                    Scene().OnClickCard(id <= 36 && Scene().Game().IsOnTop({id + 4}) ? id + 4 : id);
                // A refused move leaves the selection standing, and it would turn the next click
                // of the loop into the target of a move.
                if (const auto selected = Scene().Game().SelectedCard())
                    Scene().OnClickCard(selected->id);
            }
        }
    }

    void ExpectGained(int gems)
    {
        // The amount is the total since the fixture was built, not since the last call. The two
        // seconds let the credit arrive before the server's balance and the client's counters are
        // compared.
        world.Run(2);
        EXPECT_EQ(world.ServerBalances(client).Gemme, start.Gemme + gems);
        EXPECT_EQ(World::Counters(client), world.ServerBalances(client));
    }

    World world;
    Client& client = world.AddPlayer("Anna");
    // Members are built in this order: the balances need the player, and must be read before
    // anything is played.
    const Amounts start = world.ServerBalances(client);
    Window window{world, client};
};

TEST_F(SolitaireScene, AStoredDealIsPlayedByTouchAndPaysOnce)
{
    OpenWith(EasyDeal());
    window.Screenshot("solitaire-dealt");

    EXPECT_FALSE(window.IsEnabled("OnClickUndo"));
    Touch(1);
    Touch(2);
    Touch(5);
    // The aces 1 and 2 are home, and 5 has followed 1.
    EXPECT_EQ(Scene().CardsHome(), 3);
    // Its ace, 4, is still in the piles, so 8 is merely selected, and the second touch drops the
    // selection.
    Touch(8);
    window.Screenshot("solitaire-selected");
    Touch(8);
    // Turn 29 of the reversed deal is 11, a face-down top, so this touch turns it. Then 7 is
    // selected and laid on it, which covers 11 until the undo.
    Touch(11);
    Touch(7);
    Touch(11);
    EXPECT_FALSE(Scene().Game().IsOnTop({11}));
    window.Click("OnClickUndo");
    EXPECT_TRUE(Scene().Game().IsOnTop({11}));

    window.Click("Aiuto");
    EXPECT_EQ(Scene().CardsHome(), 4);

    for (const int id : UnshuffledDeal()) {
        if (!Scene().Game().IsFaceUp({id}))
            Touch(id);
        if (Scene().Game().IsOnTop({id}))
            Touch(id);
    }
    window.Screenshot("solitaire-won");
    window.Click("OnClickRitira");
    ExpectGained(100);
    // The deal came from the server, so winning it does not store it again.
    EXPECT_TRUE(client.http.Sent("Solitario/Add.php").empty());

    window.Click("OnCLickBack");
    window.Click("OnClickConferma");
    EXPECT_EQ(client.SceneName(), "Menu");
}

TEST_F(SolitaireScene, OnlyAVideoWatchedToItsEndDoublesThePrize)
{
    OpenWith(EasyDeal());
    WinEasyDeal();
    window.Click("OnClickRichiediVideo");
    // Closed before its end, the video leaves the single prize and withdraws the offer.
    window.Click("CloseAd");
    EXPECT_FALSE(window.IsVisible("OnClickRichiediVideo"));
    window.Click("OnClickRitira");
    ExpectGained(100);

    window.Screenshot("solitaire-menu");
    window.Click("OnClickNew");
    // Frequenza is still 1, so this game is a stored one too and the easy way to win works again.
    Deal();
    WinEasyDeal();
    window.Click("OnClickRichiediVideo");
    world.Run(TrialAds::VideoSeconds + 1);
    window.Click("CloseAd");
    // The first game paid 100 and the doubled one 200, here without a click on OnClickRitira.
    ExpectGained(300);
}

TEST_F(SolitaireScene, ARefusedPrizeIsReportedAndMovesNothing)
{
    OpenWith(EasyDeal());
    WinEasyDeal();
    client.http.Fail("WIN_SOLITARIO_4104");
    window.Click("OnClickRitira");
    ExpectGained(0);
    EXPECT_EQ(client.toasts.size(), 1);
}

TEST_F(SolitaireScene, ALossShowsAnAdAndOnlyAShuffledWinIsStored)
{
    SetFrequenza(0);
    Open();
    PlayOut(false);
    ASSERT_FALSE(Scene().Game().IsWon());
    window.Settle(2);
    window.Screenshot("solitaire-lost");
    window.Click("OnClickCloseHaiPerso");
    window.Click("CloseAd");

    // Shuffles are played with hints until one is won, within 200 games. Each pass first checks
    // that the games lost so far have sent nothing.
    for (int game = 0; game < 200 && !Scene().Game().IsWon(); ++game) {
        EXPECT_TRUE(client.http.Sent("Solitario/").empty());
        if (game > 0)
            client->navigator.Back();
        world.Run(1.5);
        Scene().OnClickNew();
        world.Run(3);
        PlayOut(true);
    }
    // One request in all: the win's, which carries the cards in the order they were dealt.
    ASSERT_EQ(client.http.Sent("Solitario/").size(), 1);
    EXPECT_EQ(client.http.LastFields("Solitario/Add.php")["CARTE"], DealToString(Scene().Game().Deal()));
}

TEST_F(SolitaireScene, TurningTheLastTopsLosesAndTheMenuFollowsTheAd)
{
    SetFrequenza(1);
    client.GetApp().economy.solitaireDeals.CountFinishedGame();
    client->web.AddSequenzaSolitario(DealToString(StuckDeal()));
    // The answer takes two seconds and the check comes after one and a half, so the wait cursor
    // must be showing. The steps of OpenWith are spelled out here because it leaves no room for
    // that look.
    client.http.Delay("Solitario/Get.php", 2);
    client->navigator.LoadScene("Menu");
    world.Run(0.5);
    window.Click("SolitarioButton");
    world.Run(1.5);
    EXPECT_TRUE(window.IsVisible("waitCursor"));
    Deal();
    EXPECT_FALSE(window.IsVisible("waitCursor"));
    ASSERT_EQ(Scene().Game().Deal(), StuckDeal());
    client.http.ForgetSent();

    const SolitaireDeal deal = StuckDeal();
    // While one face-down top is left, turning it is still a move, so the game goes on. The eighth
    // turn below ends it.
    for (const int turn : {17, 18, 20, 23, 24, 27, 29}) {
        Touch(deal[turn]);
        EXPECT_EQ(Scene().GetPhase(), GameManager::Phase::Playing);
    }
    Touch(deal[30]);
    EXPECT_TRUE(window.Shows("Non ci sono più mosse possibili."));
    EXPECT_FALSE(window.IsVisible("OnClickRichiediVideo"));
    window.Click("OnClickCloseHaiPerso");
    EXPECT_TRUE(client.GetApp().ads.Showing());
    window.Click("CloseAd");
    world.Run(1.5);
    EXPECT_TRUE(window.IsVisible("OnClickNew"));
    EXPECT_TRUE(client.http.Sent("Solitario/Add.php").empty());
    ExpectGained(0);
}

TEST_F(SolitaireScene, TheDoublingVideoLoadsUnderASpinnerAndMayFailToCome)
{
    OpenWith(EasyDeal());
    WinEasyDeal();
    RisultatoSolitarioManager& result = *client.Popup<RisultatoSolitarioManager>();
    client.GetApp().ads.failLoads = true;
    result.OnClickRichiediVideo();
    EXPECT_TRUE(result.Busy());
    // Just past the loading time the failure is known: the spinner goes, the offer is withdrawn,
    // and the single prize can still be collected.
    world.Run(TrialAds::LoadSeconds + 0.1);
    EXPECT_FALSE(result.Busy());
    EXPECT_FALSE(window.IsVisible("OnClickRichiediVideo"));
    window.Click("OnClickRitira");
    ExpectGained(100);
}

TEST_F(SolitaireScene, ABadStoredDealIsReplacedByAShuffle)
{
    SetFrequenza(1);
    client.GetApp().economy.solitaireDeals.CountFinishedGame();
    // Three cards with 1 among them twice do not make a deck. The client asks once and then
    // shuffles a full one itself.
    client.http.Answer("Solitario/Get.php", {.status = 200, .body = "1;1;2;"});
    Open();
    EXPECT_EQ(client.http.Sent("Solitario/Get.php").size(), 1);
    EXPECT_TRUE(std::ranges::is_permutation(Scene().Game().Deal(), UnshuffledDeal()));

    window.PressEscape();
    window.Click("OnClickConferma");
    EXPECT_EQ(client.SceneName(), "Menu");
}

TEST(SolitaireWithoutDeck, SaysSoAndLeadsBack)
{
    World world;
    Client& client = world.AddPlayer("Anna");
    client.http.Fail("Mazzi");
    // The download fails and the stored picture is gone, so after the new sign-in the client has
    // no deck from either source.
    client.files.contents.erase(client->player.Preferenze.NomeMazzo + ".png");
    world.SignInAgain(client);
    Window window(world, client);
    client->navigator.LoadScene(GameManager::Name);
    world.Run(1);

    EXPECT_TRUE(window.Shows("scaricare il mazzo"));
    window.Click("Back");
    EXPECT_EQ(client.SceneName(), "Menu");
}

} // namespace
} // namespace zarn::test
