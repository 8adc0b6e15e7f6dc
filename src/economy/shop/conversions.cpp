#include "economy/shop/conversions.h"

#include "platform/base/numbers.h"

namespace zarn {
namespace {

/// These offers name no picture, so each takes that of its position.
std::vector<JsonChipShopButton> OffersOfGems(const AppTitle& title)
{
    std::vector<JsonChipShopButton> offers;
    for (const auto& offer : title.Impostazioni.ChipsListButton.Items)
        offers.push_back({offer.Chips, offer.Gemme, int(offers.size())});
    return offers;
}

} // namespace

ConversionScreen::ConversionScreen(Core& core, bool buysChips, std::vector<Offer> offers)
    : Screen(core.navigator), core(core), buysChips_(buysChips), offers_(std::move(offers))
{
    rows_.Assign(offers_);
}

void ConversionScreen::OnClickButton(int index)
{
    if (index >= 0 && index < std::ssize(offers_))
        Choose(offers_[index]);
}

void ConversionScreen::Convert(const QString& function, bool generateEvent, const QString& titolo, const Offer& offer)
{
    const RunFunction call{function, {{"Gemme", offer.Gemme}, {"Chips", offer.Chips}}, generateEvent};
    const WriteEventDataModel event = core.cloud.NewEvent(titolo, {offer.Gemme, offer.Chips});
    const Amounts change = buysChips_ ? Amounts{-offer.Gemme, offer.Chips} : Amounts{offer.Gemme, -offer.Chips};

    const auto reply = core.cloud.Moving(call);
    reply.Then(&core.cloud, [&core = core, event, change](const BackendResult<FunctionReply>& result) {
        if (!core.cloud.Book(bool(result), event, change))
            core.dialogs.Toast(result.error.Message, 3);
    });
    reply.Then(this, [this](const BackendResult<FunctionReply>&) { SetBusy(false); });
}

ConvertiChipsManager::ConvertiChipsManager(Core& core) : ConversionScreen(core, false, OffersOfGems(core.title)) {}

void ConvertiChipsManager::Choose(const Offer& offer)
{
    if (core.currencies.Chips.Amount() < offer.Chips)
        return core.dialogs.Toast("CHIPS INSUFFICIENTI", 2);
    const QString question =
        QString("Desiderti Convertire\n%1 CHIPS\nIN %2 GEMME?").arg(Grouped(offer.Chips), Grouped(offer.Gemme));
    core.dialogs.Confirm("CONVERTI CHIPS IN GEMME", question, this, [this, offer] { OnConferma(offer); });
}

void ConvertiChipsManager::OnConferma(const Offer& offer)
{
    SetBusy(true);
    After(3, [this] { SetBusy(false); });
    Convert("CONVERTI_CHIPS_TO_GEMME_4104", core.title.GeneratePlayStreamEvent.ChipsToGemme, "CHIPS TO GEMME", offer);
}

void AddChipsManager::Choose(const Offer& offer)
{
    const QString question =
        QString("CONFERMI\n%1 GEMME IN \n%2 CHIPS").arg(Grouped(offer.Gemme), Grouped(offer.Chips));
    core.dialogs.Confirm("AGGIUNGI CHIPS", question, this, [this, offer] { Converti(offer); });
}

void AddChipsManager::Converti(const Offer& offer)
{
    SetBusy(true);
    core.currencies.Gemme.IsDisponibile(offer.Gemme).Then(this, [this, offer](bool available) {
        SetBusy(false);
        if (!available)
            return core.dialogs.Toast("GEMME NON DISPONIBILI", 2);
        Convert("CONVERTI_GEMME_TO_CHIPS_4104", core.title.GeneratePlayStreamEvent.GemmeToChips, "GEMME TO CHIPS",
                offer);
    });
}

} // namespace zarn
