/*
 * Fuzzes the five-player game: Seeds plays one scripted game per variant and keeps an event of
 * each code it sees, and NewTable starts a game and stops it at a moment drawn from the table's
 * number. The base class's Run then raises each input there for the seats that Players returns,
 * under numbers that it mostly learns through StreamOf.
 */
#include "platform/rooms/protocol.h"
#include "support/client/simulated_table.h"
#include "tools/fuzz/kit/forged_events_target.h"

namespace zarn::fuzz {
namespace {

using test::SimulatedTable;

/// Forged events at a five-player game, of each variant in turn.
class MatchEvents : public ForgedEventsTarget {
    QByteArrayList Seeds() override
    {
        std::map<int, QByteArray> byCode;
        AddBlankEvents<eventi::GiocatorePronto, eventi::NuovaPartita, eventi::EndDividiCarte, eventi::StartVariante,
                       eventi::Chiamo, eventi::Passo, eventi::Pezzente, eventi::HannoPassatoTutti,
                       eventi::ConfermaCompagno, eventi::ConfermaPaloChiamaDue, eventi::ConfermaCompagnoMonte,
                       eventi::ScalaChiamata, eventi::TiraCarta, eventi::RaccogliCarte, eventi::ShowCalamano,
                       eventi::ConfermaSalvagente, eventi::AnnullaSalvagente, eventi::AnnullaPartita,
                       eventi::MessaggioPrivato, eventi::BannaGiocatore, eventi::IncNoChat>(byCode);
        // SitDown takes the remainder as its index, so with n variants the tables 1 to n use each
        // once: 1 to n - 1, then 0.
        for (std::uint64_t table = 1; table <= FivePlayerVariants.size(); ++table) {
            SitDown(table);
            // A later event of the same code replaces an earlier one, and the blank.
            for (const auto& event : table_->PlayGame().seen.events)
                byCode[event.code] = InputOf(event.code, SerializeJson(event.payload));
        }
        return SeedsOf(byCode);
    }

    void NewTable(std::uint64_t table) override
    {
        SitDown(table);
        if (!table_->world.RunUntilScene(*table_->players[0], "Game"))
            qFatal("The game did not start");
        table_->world.Run(45 * SeededRandom(table).Fraction());
    }

    test::World& TableWorld() override { return table_->world; }
    std::vector<test::Client*> Players() const override { return table_->players; }

    const EventStream* StreamOf(test::Client& client) const override
    {
        MatchManager* match = client.Scene<MatchManager>();
        // Null leaves a client who is not at a game out of the expected numbers.
        return match ? &match->Tavolo().stream : nullptr;
    }

    void SitDown(std::uint64_t table)
    {
        table_.reset();
        CheckForLeaks();
        const VarianteGioco variante = FivePlayerVariants[table % FivePlayerVariants.size()];
        table_.emplace(SimulatedTable::Setup{
            .variante = variante, .startAsta = variante == VarianteGioco::Monte ? 81 : 61, .seed = table});
        table_->Script();
    }

    // Empty until the first SitDown, so NewTable has to come before the world or the players are
    // asked for.
    std::optional<SimulatedTable> table_;
};

} // namespace

std::unique_ptr<Target> MakeTarget()
{
    return std::make_unique<MatchEvents>();
}

} // namespace zarn::fuzz
