/*
 * Seats two clients, Anna and Bruno, at one duel table in a simulated world, and gives tests the
 * steps to drive it and to check what it did to their balances. A test calls Start, which returns
 * at the first trick, then leaves the play to the table's timers or calls LetBothPlay, and waits
 * with the Await methods, which move the world on. The accessors dereference what they look up, so
 * the scene or popup must be there already.
 */
#pragma once

#include "core/dialogs/dialog_screens.h"
#include "duel/results/briscola_notices.h"
#include "support/client/briscola_player.h"
#include "support/client/seating.h"
#include "support/window/window.h"

namespace zarn::test {

// What a Starter table does to a player's balances.
inline constexpr Amounts Won{5, 900};
// The loser's net change, entry included: the entry takes 110 gems and 100 chips, so 100 gems come
// back and 1000 more chips go.
inline constexpr Amounts Lost{-10, -1100};
inline constexpr Amounts WonByAbandonment{0, 900};
inline constexpr Amounts Nothing{};

struct DuelFixture : testing::Test {
    static BriscolaMatchManager& MatchOf(const Client& client) { return *client.Scene<BriscolaMatchManager>(); }
    static BriscolaTavolo& TavoloOf(const Client& client) { return *MatchOf(client).Tavolo(); }
    static const RisultatoBriscola& ResultOf(const Client& client)
    {
        return client.Popup<EndMatchBriscola>()->Risultato();
    }
    static void Confirm(const Client& client) { client.Popup<YesNoManager>()->OnClickConferma(); }

    void CloseAd(const Client& client)
    {
        TrialAds& ads = client.GetApp().ads;
        world.Run(0.5);
        Await([&ads] {
            ads.OnClickClose();
            return !ads.Showing();
        });
    }

    void Await(const std::function<bool()>& condition)
    {
        // An exception rather than an assertion, since a fatal GoogleTest failure would only leave
        // this helper and let the test run on.
        if (!world.RunUntil(condition, 1200))
            throw std::runtime_error("the table never got there");
    }

    void AwaitTrick(int mano)
    {
        const auto isThere = [mano](const Client* client) {
            // The scene is checked first, because TavoloOf dereferences it.
            return client->Scene<BriscolaMatchManager>() && TavoloOf(*client).ManoAttuale() == mano;
        };
        Await([&] { return std::ranges::all_of(players, isThere); });
        world.Run(0.1);
    }

    void AwaitEndScreens()
    {
        Await([&] { return anna.Popup<EndMatchBriscola>() && bruno.Popup<EndMatchBriscola>(); });
        CloseAd(anna);
    }

    /// Up to the first trick. Anna is the master, in seat 0.
    void Start(const BriscolaOptions& options = {})
    {
        StartBriscola(world, anna, bruno, options);
        AwaitTrick(0);
    }

    void LetBothPlay()
    {
        annaPlays.emplace(anna, 1);
        brunoPlays.emplace(bruno, 2);
    }

    /// Raises an event past the client's own stream, under every number from the highest down: the other takes only
    /// the one that he expects next from the sender.
    template <class Event>
    void Forge(const Client& sender, const Event& event)
    {
        json::object payload = WriteJson(event).as_object();
        // With 7 expected, 8 has already gone by when 7 is taken; counting up, 8 and the numbers
        // after it would be taken as well.
        for (int count = 255; count >= 0; --count) {
            payload[EventCountKey] = count;
            sender.Rooms().RaiseEvent(Event::Code, payload, Receivers::Others, Caching::AddToRoomCache);
        }
        world.Run(1.1);
    }

    void Empower(Client& client, const PoteriPlayer& powers)
    {
        // The powers are written on the server, so the client signs in again to get them; call
        // this before Start.
        world.server.SetUserData(client.Id(), UserDataKey::Poteri, ToJson(powers));
        world.SignInAgain(client);
    }

    /// On the server and on the client's counters alike.
    void ExpectMoved(const Client& client, const Amounts& change)
    {
        world.Run(3);
        // The change counts from the balances at construction, not from the last call, and Gettoni
        // must not have moved.
        const Amounts expected{opening.Gemme + change.Gemme, opening.Chips + change.Chips, opening.Gettoni};
        EXPECT_EQ(world.ServerBalances(client), expected) << qPrintable(client->player.DisplayName);
        EXPECT_EQ(World::Counters(client), expected) << qPrintable(client->player.DisplayName);
    }

    void ExpectSettledAsShown()
    {
        for (const Client* client : {&anna, &bruno}) {
            // Each client's own screen decides the amounts expected of it, and the points below
            // must then mirror each other.
            const EsitoBriscola esito = ResultOf(*client).Esito;
            ExpectMoved(*client, esito == EsitoBriscola::Vittoria    ? Won
                                 : esito == EsitoBriscola::Sconfitta ? Lost
                                                                     : Nothing);
        }
        EXPECT_EQ(ResultOf(anna).Hero.Punti, ResultOf(bruno).Avversario.Punti);
        EXPECT_EQ(ResultOf(anna).Avversario.Punti, ResultOf(bruno).Hero.Punti);
    }

    World world;
    std::vector<Client*> players = AddPlayers(world, 2);
    Client& anna = *players[0];
    Client& bruno = *players[1];
    // Read from Anna alone and used for both, so the two must begin with equal balances.
    const Amounts opening = world.ServerBalances(anna);
    // Declared after the world and the clients, so these are destroyed before them.
    std::optional<BriscolaPlayer> annaPlays;
    std::optional<BriscolaPlayer> brunoPlays;
};

} // namespace zarn::test
