#pragma once

#include "core/core.h"
#include "platform/ui/row_model.h"

namespace zarn {

/// One button of the player menu, as the configuration gives it, with what pressing it costs.
struct PlayerMenuButton : JsonButtonPlayer {
    /// The picture of the currency that the button adds: "chip", "gem" or "token".
    QString Art;
    /// The gems that the chips cost, when the chips shop sells that amount.
    int Gemme = 0;
    /// Something can be bought: chips that the shop sells, or gems.
    bool Disponibile = false;
};
BOOST_DESCRIBE_STRUCT(PlayerMenuButton, (JsonButtonPlayer), (Art, Gemme, Disponibile))

/// The player's own menu at the table: tops up his chips or gems without leaving the game. Its buttons come from the
/// configuration, in their order. A chips button buys its amount at the chips shop's price; a gems button opens the
/// gem shop.
class MenuPLayerManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::RowModel* buttons READ Buttons CONSTANT)

public:
    static constexpr char Path[] = "MenuPlayer";

    explicit MenuPLayerManager(Core& core);

    RowModel* Buttons() { return &rows_; }

    Q_INVOKABLE void OnClickButton(int index);
    Q_INVOKABLE void OnClickCloseButton() { Close(); }

private:
    void FillButton();

    Core& core_;
    std::vector<PlayerMenuButton> buttons_;
    RowModel rows_{this};
};

} // namespace zarn
