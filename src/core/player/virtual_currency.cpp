/*
 * Keeps each balance as a settled amount plus the changes still running, so that a counter can
 * move towards its new value. Change raises or lowers the target at once and settles the amount
 * after the run, while SetValue puts a balance in place with no run.
 */
#include "core/player/virtual_currency.h"

#include "core/dialogs/dialogs.h"
#include "core/records/game_enums.h"
#include "core/sounds.h"
#include "platform/base/numbers.h"
#include "platform/net/game_backend.h"

namespace zarn {

VirtualCurrencyManager::VirtualCurrencyManager(QString code, GameBackend& backend, const Sounds& sounds)
    : Owner(backend.Clock()), Code(std::move(code)), backend_(backend), sounds_(sounds)
{}

int VirtualCurrencyManager::Target() const
{
    return Saturated(amount_ + running_);
}

void VirtualCurrencyManager::SetValue(int value)
{
    amount_ = value;
    changeSeconds_ = 0;
    emit targetChanged();
    emit amountChanged();
}

Future<bool> VirtualCurrencyManager::IsDisponibile(int value)
{
    return backend_.Call(GetInventory{}).Then(this, [this, value](const BackendResult<InventoryReply>& inventory) {
        // Asks the backend's inventory, not the local amount; a failed call or a missing code
        // counts as not available.
        return inventory && inventory->VirtualCurrency.contains(Code) && inventory->VirtualCurrency.at(Code) >= value;
    });
}

Step VirtualCurrencyManager::Change(qint64 change)
{
    if (change == 0)
        co_return;
    changeSeconds_ = change > 0 ? CaricaSeconds : ScaricaSeconds;
    running_ += change;
    ++changes_;
    sounds_.Play(change > 0 ? "counter_up" : "counter_down");
    emit targetChanged();

    co_await Seconds(changeSeconds_);
    // Takes off only its own change, since others may be running. From 100, with +50 and -20 under
    // way, the target is 130; when the +50 lands, the amount is 150, running_ is -20 and the
    // target is still 130.
    running_ -= change;
    --changes_;
    amount_ = Saturated(amount_ + change);
    emit amountChanged();
}

VirtualCurrencyGroupManager::VirtualCurrencyGroupManager(GameBackend& backend, const Sounds& sounds, Dialogs& dialogs)
    : Gemme(GemmeCode, backend, sounds), Chips(ChipsCode, backend, sounds), Gettoni(GettoniCode, backend, sounds),
      dialogs_(dialogs)
{}

void VirtualCurrencyGroupManager::Inizializza(int gemme, int chips, int gettoni)
{
    Gemme.SetValue(gemme);
    Chips.SetValue(chips);
    Gettoni.SetValue(gettoni);
    ++initializations_;
}

bool VirtualCurrencyGroupManager::GemmeoChipsSufficienti(qint64 gemme, qint64 chips, bool withMessage) const
{
    // Answers at once from the settled amounts, without a request; running changes do not count
    // yet.
    const bool enough = Gemme.Amount() >= gemme && Chips.Amount() >= chips;
    if (!enough && withMessage)
        dialogs_.Toast("GEMME O CHIPS INSUFFICIENTI", 2);
    return enough;
}

} // namespace zarn
