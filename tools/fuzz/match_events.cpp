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
        if (inputs_++ % InputsPerTable == 0) {
            SitDown();
            if (!table_->world.RunUntilScene(*table_->players[0], "Game"))
                qFatal("The game did not start");
            table_->world.Run(45 * SeededRandom(tables_).Fraction());
        }

        for (const test::Client* client : table_->players)
            RaiseUnderEveryNumber(client->Rooms(), *event);
        table_->world.Run(0.2);
    }

    void SitDown()
    {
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
