#pragma once

#include "support/window/window.h"

namespace zarn::test {

/// A player at the main menu, in a window.
struct EconomyFixture : testing::Test {
    /// Once everything has come to rest, the counters and the server have both moved by this much since the start.
    void ExpectMoved(int gems, int chips)
    {
        world.Run(2);
        const Amounts expected{start.Gemme + gems, start.Chips + chips};
        EXPECT_EQ(world.ServerBalances(client), expected);
        EXPECT_EQ(World::Counters(client), expected);
    }

    void WatchVideo()
    {
        world.Run(TrialAds::VideoSeconds + 1);
        window->Click("CloseAd");
    }

    void OpenMenu()
    {
        client->navigator.LoadScene("Menu");
        world.Run(0.5);
    }

    void Restart()
    {
        window.reset();
        world.SignInAgain(client);
        window.emplace(world, client);
    }

    World world;
    Client& client = world.AddPlayer("WMassimiliano88");
    const Amounts start = world.ServerBalances(client);
    std::optional<Window> window{std::in_place, world, client};
};

} // namespace zarn::test
