/*
 * Sells one more session of a single tournament variant, with the price and the message taken from
 * the title's settings.
 */
#pragma once

#include "core/core.h"

namespace zarn {

/// Offers a new session of the tournament for gems.
class RientraManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString variante READ VarianteName CONSTANT)
    Q_PROPERTY(QString message READ Message CONSTANT)
    Q_PROPERTY(int gemme READ GemmeValue CONSTANT)
    Q_PROPERTY(bool mayReenter MEMBER mayReenter_ NOTIFY changed)

public:
    static constexpr char Path[] = "Torneo/Rientra";
    using Arguments = VarianteGioco;

    RientraManager(Core& core, VarianteGioco variante) : Screen(core.navigator), core_(core), variante_(variante) {}

    QString VarianteName() const { return NameOf(variante_); }
    QString Message() const { return core_.title.Torneo.RientraMessage; }
    int GemmeValue() const;

    Q_INVOKABLE void OnClickRientra();

private:
    // Emits changed, so that the view's button follows the flag.
    void SetMayReenter(bool may);

    Core& core_;
    VarianteGioco variante_;
    // False from a press until the payment and the new session are settled; OnClickRientra ignores
    // presses meanwhile, which prevents a double payment.
    bool mayReenter_ = true;
};

} // namespace zarn
