/*
 * Takes a purchase from sheet to delivery: Purchase opens a sheet whose pay button leads to
 * Complete, which asks the backend for a receipt, records the purchase in a file and hands it to
 * the delivery callback. Confirm removes it from the file by its receipt, and what is still there
 * is delivered again by the next Initialize. Initialize comes first, since it supplies both the
 * products and the callback.
 */
#include "platform/store/trial_store.h"

#include "platform/base/numbers.h"

namespace zarn {
namespace {

constexpr char UnconfirmedFile[] = "trial_purchases.json";

} // namespace

Future<bool> TrialStore::Initialize(const std::vector<CatalogItem>& products, Delivery deliver)
{
    products_ = products;
    deliver_ = std::move(deliver);
    // Unconfirmed returns its own list read from the file, so deliver_ may call Confirm during the
    // loop.
    for (const StorePurchase& purchase : Unconfirmed())
        deliver_(purchase);
    return Future<bool>::Ready(true);
}

void TrialStore::Purchase(const QString& productId)
{
    const auto product = std::ranges::find(products_, productId, &CatalogItem::ItemId);
    if (product == products_.end())
        return;
    const QString price = EuroPrice(product->Price);
    navigator_.Open<TrialPurchaseSheet>(
        {product->DisplayName, price, [this, productId, price] { Complete(productId, price); }});
}

void TrialStore::Confirm(const QString& receipt)
{
    std::vector<StorePurchase> purchases = Unconfirmed();
    std::erase_if(purchases, [&](const StorePurchase& purchase) { return purchase.receipt == receipt; });
    platform_.files.Write(UnconfirmedFile, SerializeJson(WriteJson(purchases)));
}

std::vector<StorePurchase> TrialStore::Unconfirmed() const
{
    const QByteArray stored = platform_.files.Read(UnconfirmedFile).value_or(QByteArray());
    return FromJson<std::vector<StorePurchase>>(stored).value_or(std::vector<StorePurchase>());
}

/// A payment that does not reach the server has failed, and delivers nothing.
void TrialStore::Complete(const QString& productId, const QString& price)
{
    backend_.Call(PayTrialPurchase{productId})
        .Then(this, [this, productId, price](const BackendResult<TrialReceipt>& result) {
            if (!result)
                return;
            std::vector<StorePurchase> purchases = Unconfirmed();
            purchases.push_back({productId, result->Receipt, price});
            // Written before delivery, so that a Confirm made within deliver_ finds the receipt to
            // remove.
            platform_.files.Write(UnconfirmedFile, SerializeJson(WriteJson(purchases)));
            deliver_(purchases.back());
        });
}

void TrialPurchaseSheet::OnClickPay()
{
    if (!IsOpen() || declined_)
        return;
    Close();
    arguments_.onPaid();
}

void TrialPurchaseSheet::OnClickDecline()
{
    declined_ = true;
    emit changed();
}

} // namespace zarn
