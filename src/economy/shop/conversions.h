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
    /// Runs the function for the offer, and shows its error if it fails.
    void Convert(const QString& function, bool generateEvent, const QString& titolo, const Offer& offer);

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

/// Gems into chips.
class AddChipsManager : public ConversionScreen {
    Q_OBJECT

public:
    static constexpr char Path[] = "AddChips";

    explicit AddChipsManager(Core& core) : ConversionScreen(core, true, core.title.ShopButtons.Items) {}

private:
    void Choose(const Offer& offer) override;
    void Converti(const Offer& offer);
};

} // namespace zarn
