#pragma once

#include "core/core.h"

namespace zarn {

/// The first scene. It asks once for the terms and for the consent to personalised ads.
class GdprManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(bool askingConsent READ AskingConsent NOTIFY changed)

public:
    static constexpr char Name[] = "Consenso";

    explicit GdprManager(Core& core) : Screen(core.navigator), core_(core) {}

    /// False while the terms are shown.
    bool AskingConsent() const { return askingConsent_; }

    Q_INVOKABLE void OnClickAccetto();
    Q_INVOKABLE void OnClickDoIlConsenso() { Answer(true); }
    Q_INVOKABLE void OnClickNonDoIlConsenso() { Answer(false); }
    Q_INVOKABLE void OnCLickPrivacy() { core_.OpenUrl(core_.platform.deployment.PrivacyUrl); }
    Q_INVOKABLE void OnCLickTermini() { core_.OpenUrl(core_.platform.deployment.TermsUrl); }
    Q_INVOKABLE void OnCLickTerminieCondizioni() { core_.OpenUrl(core_.platform.deployment.AdPartnersUrl); }
    void Back() override;

protected:
    void Start() override;

private:
    void Answer(bool consent);

    Core& core_;
    bool askingConsent_ = false;
};

/// Whether the player agreed to personalised ads.
bool HasAdConsent(const Preferences& preferences);

} // namespace zarn
