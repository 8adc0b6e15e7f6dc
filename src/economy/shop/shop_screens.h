/*
 * Declares the screens around buying gems: the menu button opens the shop, the shop passes a
 * chosen row to MyIAPManager, and the thank-you receives its pack and amount as arguments once a
 * purchase has been granted.
 */
#pragma once

#include "economy/shop/my_iap_manager.h"
#include "platform/ui/row_model.h"

namespace zarn {

/// The packs of gems.
class ShopManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::RowModel* lista READ Lista CONSTANT)

public:
    static constexpr char Path[] = "PopUpShop";

    ShopManager(Core& core, MyIAPManager& purchases);

    RowModel* Lista() { return &lista_; }
    Q_INVOKABLE void Acquista(int index);

private:
    // Held by reference, so the manager must outlive this screen.
    MyIAPManager& purchases_;
    RowModel lista_{this};
};

class MainShopButton : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(bool promo MEMBER promo_ CONSTANT)

public:
    explicit MainShopButton(Core& core);

    Q_INVOKABLE void OnClick() { navigator.Open<ShopManager>(); }

private:
    // True if at least one configured product is a promotion; worked out once, at construction.
    bool promo_;
};

/// The thank-you for a purchase.
class RingraziamnetoManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(int pack MEMBER pack_ CONSTANT)
    Q_PROPERTY(int gemme MEMBER gemme_ CONSTANT)

public:
    static constexpr char Path[] = "prefabRingraziamento";
    struct Arguments {
        // The product's position in the configuration, counted from 0.
        int pack = 0;
        int gemme = 0;
    };

    RingraziamnetoManager(Core& core, const Arguments& arguments);

private:
    int pack_;
    int gemme_;
};

} // namespace zarn
