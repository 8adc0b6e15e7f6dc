#pragma once

#include "platform/net/game_backend.h"
#include "platform/platform.h"
#include "platform/store/store.h"
#include "platform/ui/navigator.h"

namespace zarn {

/// Stands in for the store. No money moves: the player chooses how a purchase ends, and the server issues the receipt
/// of a paid one, as a store would. Unconfirmed purchases are kept with the profile.
class TrialStore final : public Store, public Owner {
public:
    TrialStore(Platform& platform, Navigator& navigator, GameBackend& backend)
        : Owner(platform.scheduler), platform_(platform), navigator_(navigator), backend_(backend)
    {}

    Future<bool> Initialize(const std::vector<CatalogItem>& products, Delivery deliver) override;
    void Purchase(const QString& productId) override;
    void Confirm(const QString& receipt) override;

    std::vector<StorePurchase> Unconfirmed() const;

private:
    void Complete(const QString& productId, const QString& price);

    Platform& platform_;
    Navigator& navigator_;
    GameBackend& backend_;
    std::vector<CatalogItem> products_;
    Delivery deliver_;
};

/// The trial store's purchase sheet. Closing it cancels the purchase.
class TrialPurchaseSheet : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString product READ Product CONSTANT)
    Q_PROPERTY(QString price READ Price CONSTANT)
    Q_PROPERTY(bool declined MEMBER declined_ NOTIFY changed)

public:
    static constexpr char Path[] = "Store/TrialPurchase";
    struct Arguments {
        QString product;
        QString price;
        std::function<void()> onPaid;
    };

    TrialPurchaseSheet(Navigator& navigator, Arguments arguments) : Screen(navigator), arguments_(std::move(arguments))
    {}

    const QString& Product() const { return arguments_.product; }
    const QString& Price() const { return arguments_.price; }

    Q_INVOKABLE void OnClickPay();
    Q_INVOKABLE void OnClickDecline();

private:
    Arguments arguments_;
    bool declined_ = false;
};

} // namespace zarn
