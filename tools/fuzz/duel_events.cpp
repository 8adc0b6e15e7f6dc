/*
 * Fuzzes two-player briscola: the seeds come from two scripted matches, and each run of inputs
 * then goes to a fresh match, stopped at a point that its table number decides. The base class
 * drives it: its Run calls NewTable for the first input of every hundred, then raises the event
 * through Players, StreamOf and TableWorld. SitDown builds the tables for both seeding and
 * fuzzing.
 */
#include "duel/table/briscola_match_manager.h"
#include "platform/rooms/protocol.h"
#include "support/client/briscola_player.h"
#include "support/client/seating.h"
#include "tools/fuzz/kit/forged_events_target.h"

namespace zarn::fuzz {
namespace {

/// Forged events at a two-player match, quick or not.
class DuelEvents : public ForgedEventsTarget {
    struct Table {
        explicit Table(std::uint64_t seed, bool veloce) : world(seed)
        {
            for (test::Client* client : players) {
                client->http.recording = false;
                world.server.SetBalance(client->Id(), GemmeCode, 1'000'000);
                world.server.SetBalance(client->Id(), ChipsCode, 1'000'000);
                (*client)->currencies.Inizializza(1'000'000, 1'000'000, world.ServerBalances(*client).Gettoni);
            }
            // With the quick rule of SitDown the mix repeats every six tables: 3 has both options,
            // 6 only scoperta, 1 and 5 only veloce, 2 and 4 neither.
            test::StartBriscola(world, *players[0], *players[1], {.veloce = veloce, .scoperta = seed % 3 == 0});
            for (test::Client* client : players)
                scripted.emplace_back(*client, seed).habits = {.timeOut = 0.02, .lifebuoy = 0.02};
        }

        // Order matters: the players are added to this world and the scripted ones are built on
        // them, so the world must be made first.
        test::World world;
        std::vector<test::Client*> players = test::AddPlayers(world, 2);
        std::deque<test::BriscolaPlayer> scripted;
    };

    QByteArrayList Seeds() override
    {
        std::map<int, QByteArray> byCode;
        AddBlankEvents<eventi::EndDividiCarte, eventi::NuovaPartita, eventi::StartVariante, eventi::TiraCarta,
                       eventi::RaccogliCarte, eventi::ConfermaSalvagente, eventi::AnnullaSalvagente, eventi::Forfait,
                       eventi::AnnullaPartita, eventi::MessaggioPrivato, eventi::BannaGiocatore>(byCode);
        // One quick table and one that is not. A played event replaces the blank one of its code.
        for (const std::uint64_t table : {1, 2}) {
            SitDown(table);
            const auto* match = table_->players[0]->Scene<BriscolaMatchManager>();
            QObject::connect(match, &BriscolaMatchManager::applied, [&byCode](const RoomEvent& event) {
                json::object payload = event.payload;
                // The number is dropped because RaiseUnder writes its own into the payload.
                payload.erase(EventCountKey);
                byCode[event.code] = InputOf(event.code, SerializeJson(payload));
            });
            table_->world.Run(600);
        }
        return SeedsOf(byCode);
    }

    void NewTable(std::uint64_t table) override
    {
        SitDown(table);
        table_->world.Run(60 * SeededRandom(table).Fraction());
    }

    test::World& TableWorld() override { return table_->world; }
    std::vector<test::Client*> Players() const override { return table_->players; }

    const EventStream* StreamOf(test::Client& client) const override
    {
        const auto* match = client.Scene<BriscolaMatchManager>();
        // Null makes ExpectedFrom pass over a client who is not at a match.
        return match ? match->Stream() : nullptr;
    }

    /// Odd tables are quick.
    void SitDown(std::uint64_t table)
    {
        // The old world has to go before the check, so that whatever it left unreachable shows up.
        table_.reset();
        CheckForLeaks();
        table_.emplace(table, table % 2 == 1);
    }

    std::optional<Table> table_;
};

} // namespace

std::unique_ptr<Target> MakeTarget()
{
    return std::make_unique<DuelEvents>();
}

} // namespace zarn::fuzz
