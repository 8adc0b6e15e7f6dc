#pragma once

#include "platform/base/future.h"
#include "platform/base/step.h"
#include "platform/ui/singleton.h"

namespace zarn {

class Dialogs;
class GameBackend;
class Sounds;

/// The client's copy of one balance. A change takes as long as its sound: the shown amount runs to the new value
/// meanwhile, and the stored amount takes it at the end.
class VirtualCurrencyManager : public Owner {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString code MEMBER Code CONSTANT)
    Q_PROPERTY(int target READ Target NOTIFY targetChanged)
    Q_PROPERTY(double changeSeconds MEMBER changeSeconds_ NOTIFY targetChanged)

public:
    static constexpr double CaricaSeconds = 1.0;
    static constexpr double ScaricaSeconds = 0.6;

    VirtualCurrencyManager(QString code, GameBackend& backend, const Sounds& sounds);

    /// Without the changes that are still running. It can be negative.
    int Amount() const { return amount_; }
    /// What Amount will be once the running changes have ended.
    int Target() const;
    bool Changing() const { return changes_ > 0; }

    void SetValue(int value);
    void Incrementa(int amount) { Change(amount); }
    void Decrementa(int amount) { Change(-qint64(amount)); }

    /// Asks the game backend whether its balance reaches `value`. An error counts as no.
    Future<bool> IsDisponibile(int value);

    const QString Code;

signals:
    void targetChanged();
    void amountChanged();

private:
    Step Change(qint64 change);

    GameBackend& backend_;
    const Sounds& sounds_;
    int amount_ = 0;
    qint64 running_ = 0;
    int changes_ = 0;
    double changeSeconds_ = 0;
};

class VirtualCurrencyGroupManager {
public:
    VirtualCurrencyGroupManager(GameBackend& backend, const Sounds& sounds, Dialogs& dialogs);

    void Inizializza(int gemme, int chips, int gettoni);
    /// How often the counters were set from the backend's balances, so that a movement begun before can tell.
    unsigned Initializations() const { return initializations_; }

    /// Whether both stored amounts reach the given ones; when not, and `withMessage` is set, the player is told.
    bool GemmeoChipsSufficienti(qint64 gemme, qint64 chips, bool withMessage = true) const;
    bool Changing() const { return Gemme.Changing() || Chips.Changing() || Gettoni.Changing(); }

    VirtualCurrencyManager Gemme;
    VirtualCurrencyManager Chips;
    VirtualCurrencyManager Gettoni;

private:
    Dialogs& dialogs_;
    unsigned initializations_ = 0;
};

} // namespace zarn
