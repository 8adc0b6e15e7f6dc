#pragma once

#include "core/core.h"
#include "platform/ui/row_model.h"

namespace zarn {

/// The offers of one currency for the other.
class ConversionScreen : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::RowModel* offers READ Offers CONSTANT)
    Q_PROPERTY(bool buysChips MEMBER buysChips_ CONSTANT)

public:
    RowModel* Offers() { return &rows_; }
    Q_INVOKABLE void OnClickButton(int index);

protected:
    using Offer = JsonChipShopButton;

    ConversionScreen(Core& core, bool buysChips, std::vector<Offer> offers);

    virtual void Choose(const Offer& offer) = 0;
    Core& core;

private:
    bool buysChips_;
    std::vector<Offer> offers_;
    RowModel rows_{this};
};

/// Chips into gems.
class ConvertiChipsManager : public ConversionScreen {
    Q_OBJECT

public:
    static constexpr char Path[] = "PopUpConvertiChips";

    explicit ConvertiChipsManager(Core& core);

private:
    void Choose(const Offer& offer) override;
    void OnConferma(const Offer& offer);
};

/// Asks the player, then turns gems into chips at one of the chips shop's offers. The asker shows as busy meanwhile.
void OfferChips(Core& core, Screen& asker, const JsonChipShopButton& offer);

/// Gems into chips.
class AddChipsManager : public ConversionScreen {
    Q_OBJECT

public:
    static constexpr char Path[] = "AddChips";

    explicit AddChipsManager(Core& core) : ConversionScreen(core, true, core.title.ShopButtons.Items) {}

private:
    void Choose(const Offer& offer) override { OfferChips(core, *this, offer); }
};

} // namespace zarn
