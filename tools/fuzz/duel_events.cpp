#include "duel/table/briscola_match_manager.h"
#include "platform/rooms/protocol.h"
#include "support/client/briscola_player.h"
#include "support/client/seating.h"
#include "tools/fuzz/kit/event_seeds.h"
#include "tools/fuzz/kit/target.h"

namespace zarn::fuzz {
namespace {

/// Forged events reach both clients of a two-player match that was honest up to some point. An input is a code on a
/// line of its own, and a payload. Each seat sends it in turn, so that it also comes from whoever is entitled to. A
/// table takes a run of inputs, so a finding may need those before it, which the same -seed repeats.
class DuelEvents : public Target {
    static constexpr int InputsPerTable = 100;

    struct Table {
        explicit Table(std::uint64_t seed, bool veloce) : world(seed)
        {
            for (test::Client* client : players) {
                client->http.recording = false;
                world.server.SetBalance(client->Id(), GemmeCode, 1'000'000);
                world.server.SetBalance(client->Id(), ChipsCode, 1'000'000);
                (*client)->currencies.Inizializza(1'000'000, 1'000'000, world.ServerBalances(*client).Gettoni);
            }
            test::StartBriscola(world, *players[0], *players[1], {.veloce = veloce, .scoperta = seed % 3 == 0});
            for (test::Client* client : players)
                scripted.emplace_back(*client, seed).habits = {.timeOut = 0.02, .lifebuoy = 0.02};
        }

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
        for (const bool veloce : {true, false}) {
            SitDown(veloce);
            const auto* match = table_->players[0]->Scene<BriscolaMatchManager>();
            QObject::connect(match, &BriscolaMatchManager::applied, [&byCode](const RoomEvent& event) {
                json::object payload = event.payload;
                payload.erase(EventCountKey);
                byCode[event.code] = InputOf(event.code, SerializeJson(payload));
            });
            table_->world.Run(600);
        }
        return SeedsOf(byCode);
    }

    void Run(const QByteArray& input) override
    {
        const std::optional<ForgedEvent> event = ReadForgedEvent(input);
        if (!event)
            return;
        const int place = inputs_++ % InputsPerTable;
        if (place == 0) {
            SitDown(tables_ % 2 == 0);
            table_->world.Run(60 * SeededRandom(tables_).Fraction());
        }

        // The last input of a table goes under every number, so that the room's cache overflows and drops its oldest
        // events.
        for (const test::Client* client : table_->players) {
            if (!client->Rooms().InRoom())
                continue;
            if (place == InputsPerTable - 1)
                RaiseUnderEveryNumber(client->Rooms(), *event);
            else
                RaiseUnderExpectedNumbers(client->Rooms(), *event, ExpectedFrom(client->Rooms().LocalActor()));
        }
        table_->world.Run(0.2);
    }

    bool ChecksLeaks() const override { return true; }

    /// The numbers that the clients at the table expect next from that sender.
    std::set<int> ExpectedFrom(int sender) const
    {
        std::set<int> expected;
        for (const test::Client* client : table_->players) {
            if (const auto* match = client->Scene<BriscolaMatchManager>(); match && match->Stream())
                expected.insert(match->Stream()->LastTaken(sender).value_or(-1) + 1);
        }
        return expected;
    }

    void SitDown(bool veloce)
    {
        table_.reset();
        CheckForLeaks();
        table_.emplace(++tables_, veloce);
    }

    std::optional<Table> table_;
    std::uint64_t tables_ = 0;
    int inputs_ = 0;
};

} // namespace

std::unique_ptr<Target> MakeTarget()
{
    return std::make_unique<DuelEvents>();
}

} // namespace zarn::fuzz
