/*
 * Starts the store from the backend's catalog and turns each delivered purchase into gems. The
 * state goes from Off through Starting to Initialized, and purchases are passed to the store only
 * in the last. A delivery is matched to its product by position, granted through the cloud, then
 * confirmed, reported and thanked for, in that order.
 */
#include "economy/shop/my_iap_manager.h"

#include "economy/shop/shop_screens.h"

namespace zarn {

void MyIAPManager::RefreshIAPItems()
{
    // Starting also returns here, so a second call cannot request the catalog twice. Either
    // failure goes back to Off, which lets a later call try again.
    if (state_ != State::Off)
        return;
    state_ = State::Starting;
    core_.backend.Call(GetCatalogItems{}).Then(this, [this](const BackendResult<CatalogReply>& result) {
        if (result)
            InitializePurchasing(result->Catalog);
        else
            state_ = State::Off;
    });
}

void MyIAPManager::Acquista(const QString& productId)
{
    if (state_ == State::Initialized)
        store_.Purchase(productId);
    else
        core_.dialogs.Toast("IAP Service is not initialized!", 5);
}

void MyIAPManager::InitializePurchasing(const std::vector<CatalogItem>& catalog)
{
    store_.Initialize(catalog, Owned([this](const StorePurchase& purchase) { RiceviGettoni(purchase); }))
        .Then(this, [this](bool initialized) {
            state_ = initialized ? State::Initialized : State::Off;
            if (!initialized)
                core_.dialogs.Toast("IAP NOT INIZIALIZED", 3);
        });
}

void MyIAPManager::RiceviGettoni(const StorePurchase& purchase)
{
    const std::vector<ProdottoModel>& products = core_.title.Prodotti.Items;
    // "duesacchi" gives 2. An unknown id gives the array's size, 6, which the next check rejects
    // along with products that the configuration lacks.
    const std::size_t index = std::ranges::find(ShopProductId, purchase.productId) - ShopProductId.begin();
    if (index >= std::min(ShopProductId.size(), products.size()))
        return;

    // Filled in before the grant is requested, so GettoniAttuali holds the balance from before it.
    const AcquistoDataModel report{.Negozio = "Goole Play",
                                   .Prodotto = purchase.productId,
                                   .IdAcquisto = purchase.receipt,
                                   .GettoniAttuali = core_.currencies.Gemme.Amount(),
                                   .GettoniAcquistati = products[index].Quantita,
                                   .Prezzo = purchase.price};
    core_.cloud.Acquisto(report.GettoniAcquistati, purchase.receipt).Then(this, [this, report, index](bool granted) {
        if (!granted)
            return core_.dialogs.Toast("LE GEMME ACQUISTATE ARRIVERANNO AL PROSSIMO AVVIO", 5);
        store_.Confirm(report.IdAcquisto);
        core_.web.Acquisto(report);
        core_.navigator.Open<RingraziamnetoManager>({int(index), report.GettoniAcquistati});
    });
}

} // namespace zarn
