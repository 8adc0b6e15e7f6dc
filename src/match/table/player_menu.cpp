/*
 * The player's menu is built from the title's list of buttons, and a click opens the shop or
 * offers chips for gems. A chip button works only if the shop has an offer for exactly its amount.
 */
#include "match/table/player_menu.h"

#include "economy/shop/conversions.h"
#include "economy/shop/shop_screens.h"

#include <algorithm>

namespace zarn {
namespace {

// Returns the first offer with exactly this amount, or null; 500 chips never match an offer of
// 400. The pointer leads into the title's own list and is valid only while that list is unchanged.
const JsonChipShopButton* ChipsOffer(const AppTitle& title, int chips)
{
    const auto& offers = title.ShopButtons.Items;
    const auto found = std::ranges::find(offers, chips, &JsonChipShopButton::Chips);
    return found == offers.end() ? nullptr : &*found;
}

} // namespace

MenuPLayerManager::MenuPLayerManager(Core& core) : Screen(core.navigator), core_(core)
{
    FillButton();
}

// Entries are appended without clearing, so this runs once, from the constructor.
void MenuPLayerManager::FillButton()
{
    for (const JsonButtonPlayer& entry : core_.title.PlayerButtons.Items) {
        PlayerMenuButton button{entry};
        if (entry.VirtualCurrency == ChipsCode) {
            button.Art = "chip";
            if (const JsonChipShopButton* offer = ChipsOffer(core_.title, entry.Quantita)) {
                button.Gemme = offer->Gemme;
                button.Disponibile = true;
            }
        } else if (entry.VirtualCurrency == GemmeCode) {
            button.Art = "gem";
            button.Disponibile = true;
        } else if (entry.VirtualCurrency == GettoniCode) {
            button.Art = "token";
        }
        buttons_.push_back(button);
    }
    rows_.Assign(buttons_);
}

void MenuPLayerManager::OnClickButton(int index)
{
    // The range is tested before the element is read.
    if (index < 0 || index >= std::ssize(buttons_) || !buttons_[index].Disponibile)
        return;
    const PlayerMenuButton& button = buttons_[index];
    if (button.VirtualCurrency == GemmeCode)
        navigator.Open<ShopManager>();
    else if (const JsonChipShopButton* offer = ChipsOffer(core_.title, button.Quantita))
        OfferChips(core_, *this, *offer);
}

} // namespace zarn
