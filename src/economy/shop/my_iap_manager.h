#pragma once

#include "core/core.h"
#include "platform/store/store.h"

namespace zarn {

/// The store's ids of the products, in the order of the configuration and of the shop.
inline constexpr std::array ShopProductId{"unamanciata", "unsacco", "duesacchi", "unbaule", "trebauli", "untesoro"};

/// Runs purchases and grants their gems. A purchase is confirmed to the store only once it has been granted, so the
/// store delivers it again at the next start if the grant failed.
class MyIAPManager : public Owner {
public:
    MyIAPManager(Core& core, Store& store) : Owner(core.platform.scheduler), core_(core), store_(store) {}

    /// Reads the catalog and starts the store with it, unless that has been done.
    void RefreshIAPItems();
    void Acquista(const QString& productId);

private:
    enum class State { Off, Starting, Initialized };

    void InitializePurchasing(const std::vector<CatalogItem>& catalog);
    void RiceviGettoni(const StorePurchase& purchase);

    Core& core_;
    Store& store_;
    State state_ = State::Off;
};

} // namespace zarn
