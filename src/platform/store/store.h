#pragma once

#include "platform/base/future.h"
#include "platform/wire/economy_messages.h"

namespace zarn {

/// A product that has been paid for.
struct StorePurchase {
    QString productId;
    QString receipt;
    /// As the store shows it.
    QString price;
};
BOOST_DESCRIBE_STRUCT(StorePurchase, (), (productId, receipt, price))

/// The store's in-app purchase service. Every product is a consumable.
class Store {
public:
    using Delivery = std::function<void(const StorePurchase&)>;

    virtual ~Store() = default;

    /// From now on `deliver` receives each completed purchase, first those that an earlier run left unconfirmed.
    virtual Future<bool> Initialize(const std::vector<CatalogItem>& products, Delivery deliver) = 0;
    /// Does nothing for a product that is not on sale. A failed or cancelled purchase delivers nothing.
    virtual void Purchase(const QString& productId) = 0;
    /// The player has received what he paid for.
    virtual void Confirm(const QString& receipt) = 0;
};

} // namespace zarn
