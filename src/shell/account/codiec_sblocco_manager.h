/*
 * Loads the player's verification request on opening, offers to send one if none is found, and
 * checks the typed code; a right code updates the local account record and closes the screen.
 */
#pragma once

#include "core/core.h"
#include "core/records/account_records.h"

namespace zarn {

/// Checks the unlock code that the player has received by SMS.
class CodiecSbloccoManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString telefono READ Telefono NOTIFY changed)

public:
    static constexpr char Path[] = "Account/CodiceSblocco";

    explicit CodiecSbloccoManager(Core& core) : Screen(core.navigator), core_(core) {}

    QString Telefono() const { return richiesta_.TELEFONO; }

    Q_INVOKABLE void OnClickVerifica(const QString& codice);

protected:
    void Start() override;

private:
    void OfferNewRequest();
    void OnUnlocked();

    Core& core_;
    // Keeps its default value until Start has read a reply; changed then makes telefono be read
    // again.
    VerificDataModel richiesta_;
};

} // namespace zarn
