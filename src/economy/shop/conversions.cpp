/*
 * Trades chips for gems and gems for chips at the offers of the title's configuration. A click
 * passes from the row's index to Choose, which asks the player to confirm and has the balance of
 * the currency given up checked. Both directions then meet in Convert, which runs the backend
 * function, books the change of the two balances through the cloud and frees the asking screen.
 */
#include "economy/shop/conversions.h"

#include "platform/base/numbers.h"

namespace zarn {
namespace {

/// These offers name no picture, so each takes that of its position.
std::vector<JsonChipShopButton> OffersOfGems(const AppTitle& title)
{
    std::vector<JsonChipShopButton> offers;
    // The size is read before the push, so the first offer gets picture 0, the second 1 and so on.
    for (const auto& offer : title.Impostazioni.ChipsListButton.Items)
        offers.push_back({offer.Chips, offer.Gemme, int(offers.size())});
    return offers;
}

/// Runs the function for the offer, and shows its error if it fails.
void Convert(Core& core, Screen& asker, const QString& function, bool generateEvent, const QString& titolo,
             const JsonChipShopButton& offer, bool buysChips)
{
    const RunFunction call{function, {{"Gemme", offer.Gemme}, {"Chips", offer.Chips}}, generateEvent};
    const WriteEventDataModel event = core.cloud.NewEvent(titolo, {offer.Gemme, offer.Chips});
    // The currency given up is negative: with 10 gems against 1000 chips, buying chips gives {-10,
    // 1000} and selling them {10, -1000}.
    const Amounts change = buysChips ? Amounts{-offer.Gemme, offer.Chips} : Amounts{offer.Gemme, -offer.Chips};

    const auto reply = core.cloud.Moving(call);
    // The booking is bound to the cloud and the busy flag to the asking screen, so the balances do
    // not depend on that screen staying open.
    reply.Then(&core.cloud, [&core, event, change](const BackendResult<FunctionReply>& result) {
        if (!core.cloud.Book(bool(result), event, change))
            core.dialogs.Toast(result.error.Message, 3);
    });
    reply.Then(&asker, [&asker](const BackendResult<FunctionReply>&) { asker.SetBusy(false); });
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

ConvertiChipsManager::ConvertiChipsManager(Core& core) : ConversionScreen(core, false, OffersOfGems(core.title)) {}

void ConvertiChipsManager::Choose(const Offer& offer)
{
    if (core.currencies.Chips.Amount() < offer.Chips)
        return core.dialogs.Toast("CHIPS INSUFFICIENTI", 2);
    const QString question =
        QString("Desiderti Convertire\n%1 CHIPS\nIN %2 GEMME?").arg(Grouped(offer.Chips), Grouped(offer.Gemme));
    // The offer is captured by value, since the answer comes after this call has returned.
    core.dialogs.Confirm("CONVERTI CHIPS IN GEMME", question, this, [this, offer] { OnConferma(offer); });
}

void ConvertiChipsManager::OnConferma(const Offer& offer)
{
    SetBusy(true);
    After(3, [this] { SetBusy(false); });
    Convert(core, *this, "CONVERTI_CHIPS_TO_GEMME_4104", core.title.GeneratePlayStreamEvent.ChipsToGemme,
            "CHIPS TO GEMME", offer, false);
}

void OfferChips(Core& core, Screen& asker, const JsonChipShopButton& offer)
{
    const QString question =
        QString("CONFERMI\n%1 GEMME IN \n%2 CHIPS").arg(Grouped(offer.Gemme), Grouped(offer.Chips));
    core.dialogs.Confirm("AGGIUNGI CHIPS", question, &asker, [&core, &asker, offer] {
        asker.SetBusy(true);
        // The gem balance is answered later, so busy covers the lookup, is lifted before a
        // possible toast, and is set again for the conversion, whose reply lifts it.
        core.currencies.Gemme.IsDisponibile(offer.Gemme).Then(&asker, [&core, &asker, offer](bool available) {
            asker.SetBusy(false);
            if (!available)
                return core.dialogs.Toast("GEMME NON DISPONIBILI", 2);
            asker.SetBusy(true);
            Convert(core, asker, "CONVERTI_GEMME_TO_CHIPS_4104", core.title.GeneratePlayStreamEvent.GemmeToChips,
                    "GEMME TO CHIPS", offer, true);
        });
    });
}

} // namespace zarn
