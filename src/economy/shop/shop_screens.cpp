/*
 * Fills the pack list from the configuration, hands the chosen pack's store id to the purchase
 * manager, and sets up the promotion flag and the thank-you.
 */
#include "economy/shop/shop_screens.h"

#include <span>

namespace zarn {

ShopManager::ShopManager(Core& core, MyIAPManager& purchases) : Screen(core.navigator), purchases_(purchases)
{
    const std::span products(core.title.Prodotti.Items);
    // Rows and store ids share their index, so products beyond the last id are left out.
    lista_.Assign(products.first(std::min(products.size(), ShopProductId.size())));
}

void ShopManager::Acquista(int index)
{
    if (index >= 0 && index < lista_.rowCount())
        purchases_.Acquista(ShopProductId[index]);
}

MainShopButton::MainShopButton(Core& core)
    : Screen(core.navigator), promo_(std::ranges::any_of(core.title.Prodotti.Items, &ProdottoModel::Promo))
{}

RingraziamnetoManager::RingraziamnetoManager(Core& core, const Arguments& arguments)
    : Screen(core.navigator), pack_(arguments.pack), gemme_(arguments.gemme)
{
    core.sounds.Play("win");
}

} // namespace zarn
