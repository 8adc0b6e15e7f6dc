#pragma once

// The game backend's operations for the shop and the daily prize.

#include "platform/wire/backend_messages.h"

namespace zarn {

struct CatalogItem {
    /// Also the product's id at the store.
    QString ItemId;
    QString DisplayName;
    double Price = 0;
};
BOOST_DESCRIBE_STRUCT(CatalogItem, (), (ItemId, DisplayName, Price))

struct CatalogReply {
    std::vector<CatalogItem> Catalog;
};
BOOST_DESCRIBE_STRUCT(CatalogReply, (), (Catalog))

struct GetCatalogItems {
    static constexpr char Operation[] = "GetCatalogItems";
    using Reply = CatalogReply;
};
BOOST_DESCRIBE_STRUCT(GetCatalogItems, (), ())

struct TrialReceipt {
    QString Receipt;
};
BOOST_DESCRIBE_STRUCT(TrialReceipt, (), (Receipt))

/// The trial store's payment. No money moves; the receipt is what "ACQUISTO_4104" takes, once.
struct PayTrialPurchase {
    static constexpr char Operation[] = "PayTrialPurchase";
    using Reply = TrialReceipt;
    QString ItemId;
};
BOOST_DESCRIBE_STRUCT(PayTrialPurchase, (), (ItemId))

/// Granted only for a spin of the daily wheel.
struct AddVirtualCurrency {
    static constexpr char Operation[] = "AddVirtualCurrency";
    using Reply = EmptyReply;
    QString VirtualCurrency;
    int Amount = 0;
};
BOOST_DESCRIBE_STRUCT(AddVirtualCurrency, (), (VirtualCurrency, Amount))

} // namespace zarn
