/*
 * Checks when ads appear and how they end, using a trial ad network that can be told to fail.
 * Interstitials take turns through a configured list, banners retry on a timetable, and videos
 * report whether they were watched, skipped or could not be shown. Loading takes simulated time,
 * so the tests let the world run between asking for an ad and showing it.
 */
#include "support/window/window.h"

namespace zarn::test {
namespace {

struct Advertising : testing::Test {
    /// The id of the ad that one match shows; empty when it shows none.
    QString PlayMatch()
    {
        // The request is given a second to load before the ad is shown. The id counts only while
        // an ad is showing, as an earlier one could linger, and is read before the ad is closed.
        interstitial.RequestInterstitial();
        world.Run(1);
        interstitial.Show();
        const QString shown = ads.Showing() ? ads.shownId : "";
        ads.OnClickClose();
        return shown;
    }

    // Declared first because the references below are taken from it, and members are initialised
    // in the order of declaration.
    World world;
    Client& client = world.AddPlayer("Anna");
    TrialAds& ads = client.GetApp().ads;
    EndGameInterstial& interstitial = client.GetApp().economy.interstitial;
};

TEST_F(Advertising, TheNetworksTakeTurnsAndAnUnknownOneSkipsItsTurn)
{
    // The turns go 0, 1, 7 and back to 0. No network answers to 7, so that match shows nothing,
    // but the turn is used up and the fourth match starts the list again.
    client->title.Ad.InterstialEndMatch = {0, 1, 7};
    for (const char* expected : {"trial-interstitial", "video", "", "trial-interstitial"})
        EXPECT_EQ(PlayMatch(), expected);

    ads.failLoads = true;
    EXPECT_EQ(PlayMatch(), "");
    client->title.Ad.InterstialEndMatch.clear();
    // Loading works again here, so the missing ad can only be due to the empty list.
    ads.failLoads = false;
    EXPECT_EQ(PlayMatch(), "");
    EXPECT_TRUE(client.dialogs.isEmpty());
}

TEST_F(Advertising, AFailedBannerTriesTheOtherSizesAndThenRests)
{
    ads.failLoads = true;
    client.GetApp().economy.banner.RequestBanner();
    // The seconds add up, giving checks at 5.1, 5.3, 10.5, 40.5 and 40.7. The first retry thus
    // falls between 5.1 and 5.3, and the rest of about 30 seconds after the last size ends just
    // before 40.7, when the first size returns.
    const std::pair<double, BannerSize> schedule[] = {{5.1, BannerSize::Adaptive},
                                                      {0.2, BannerSize::Full468x60},
                                                      {5.2, BannerSize::Standard320x50},
                                                      {30, BannerSize::Standard320x50},
                                                      {0.2, BannerSize::Adaptive}};
    for (const auto& [seconds, size] : schedule) {
        world.Run(seconds);
        EXPECT_EQ(ads.lastBanner->size, size) << "after " << seconds << " s more";
        EXPECT_TRUE(ads.lastBanner->nonPersonalised);
    }
}

TEST_F(Advertising, AVideoIsWatchedOrSkippedAndOutlastsTheScene)
{
    Window window(world, client);
    ads.Load("video");
    world.Run(1);
    const auto skipped = ads.Show("video");
    client->navigator.LoadScene("Club");
    window.Screenshot("trial-ad");
    window.Click("CloseAd");
    EXPECT_EQ(world.Await(skipped), AdOutcome::Skipped);
    // One load is good for one showing, so asking again without loading fails.
    EXPECT_EQ(world.Await(ads.Show("video")), AdOutcome::Failed);

    const auto watched = world.Await(ads.LoadRewarded("unit"))->Show();
    world.Run(TrialAds::VideoSeconds);
    // Once the full length has run, Escape closes the ad as completed. It must not reach the scene
    // beneath, which is why the scene is checked afterwards.
    window.PressEscape();
    EXPECT_EQ(world.Await(watched), AdOutcome::Completed);
    EXPECT_EQ(client.SceneName(), "Club");
}

} // namespace
} // namespace zarn::test
