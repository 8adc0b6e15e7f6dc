#include "platform/rooms/protocol.h"
#include "support/client/simulated_table.h"
#include "tools/fuzz/kit/event_seeds.h"
#include "tools/fuzz/kit/target.h"

namespace zarn::fuzz {
namespace {

using test::SimulatedTable;

/// Forged events reach the five clients of a game that was honest up to some point. An input is a code on a line of its
/// own, and a payload. Every seat sends it in turn, so that it also comes from whoever is entitled to. A table takes a
/// run of inputs, so a finding may need those before it, which the same -seed repeats.
class MatchEvents : public Target {
    static constexpr int InputsPerTable = 100;

    QByteArrayList Seeds() override
    {
        std::map<int, QByteArray> byCode;
        AddBlankEvents<eventi::GiocatorePronto, eventi::NuovaPartita, eventi::EndDividiCarte, eventi::StartVariante,
                       eventi::Chiamo, eventi::Passo, eventi::Pezzente, eventi::HannoPassatoTutti,
                       eventi::ConfermaCompagno, eventi::ConfermaPaloChiamaDue, eventi::ConfermaCompagnoMonte,
                       eventi::ScalaChiamata, eventi::TiraCarta, eventi::RaccogliCarte, eventi::ShowCalamano,
                       eventi::ConfermaSalvagente, eventi::AnnullaSalvagente, eventi::AnnullaPartita,
                       eventi::MessaggioPrivato, eventi::BannaGiocatore, eventi::IncNoChat>(byCode);
        for (std::size_t game = 0; game < FivePlayerVariants.size(); ++game) {
            SitDown();
            for (const auto& event : table_->PlayGame().seen.events)
                byCode[event.code] = InputOf(event.code, SerializeJson(event.payload));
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
            SitDown();
            if (!table_->world.RunUntilScene(*table_->players[0], "Game"))
                qFatal("The game did not start");
            table_->world.Run(45 * SeededRandom(tables_).Fraction());
        }

        // The last input of a table goes under every number, so that the room's cache overflows and drops its oldest
        // events.
        for (const test::Client* client : table_->players) {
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
        for (int seat = 0; seat < SeatCount; ++seat) {
            if (MatchManager* match = table_->At(seat))
                expected.insert(match->Tavolo().stream.LastTaken(sender).value_or(-1) + 1);
        }
        return expected;
    }

    void SitDown()
    {
        table_.reset();
        CheckForLeaks();
        const VarianteGioco variante = FivePlayerVariants[++tables_ % FivePlayerVariants.size()];
        table_.emplace(SimulatedTable::Setup{
            .variante = variante, .startAsta = variante == VarianteGioco::Monte ? 81 : 61, .seed = tables_});
        table_->Script();
    }

    std::optional<SimulatedTable> table_;
    std::uint64_t tables_ = 0;
    int inputs_ = 0;
};

} // namespace

std::unique_ptr<Target> MakeTarget()
{
    return std::make_unique<MatchEvents>();
}

} // namespace zarn::fuzz
