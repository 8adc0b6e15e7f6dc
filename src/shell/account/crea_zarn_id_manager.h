#pragma once

#include "core/core.h"

namespace zarn {

/// The form of a phone account. It registers a new player, or gives the signed-in one a user name and a password.
class CreaZarnIdManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(bool linking READ Linking CONSTANT)
    Q_PROPERTY(QString prefisso MEMBER prefisso_ NOTIFY changed)
    Q_PROPERTY(QString telefono MEMBER telefono_ NOTIFY changed)
    Q_PROPERTY(QString email MEMBER email_ NOTIFY changed)
    Q_PROPERTY(QString password MEMBER password_ NOTIFY changed)
    Q_PROPERTY(QString nickname MEMBER nickname_ NOTIFY changed)

public:
    static constexpr char Path[] = "CreaZarnId/popUpCreaAccount";

    explicit CreaZarnIdManager(Core& core) : Screen(core.navigator), core_(core) {}

    bool Linking() const { return !core_.player.Id().isEmpty(); }

    Q_INVOKABLE void OnClickCrea();
    Q_INVOKABLE void AggiornaAccount();
    Q_INVOKABLE void OnClickVecchioAccount();
    Q_INVOKABLE void OnClickTerimini() { core_.OpenUrl(core_.platform.deployment.TermsUrl); }
    Q_INVOKABLE void OnCLickPrivacy() { core_.OpenUrl(core_.platform.deployment.PrivacyUrl); }

protected:
    void Start() override;

private:
    /// Tells the player what is missing.
    bool IsFilledIn();
    void AskForUnlockCode();

    Core& core_;
    QString prefisso_ = "39";
    QString telefono_;
    QString email_;
    QString password_;
    QString nickname_;
};

/// Asks somebody who is about to register whether he has played before, and tells him how to get that account back.
class RegistrazioneManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(bool recuperaPanel MEMBER recuperaPanel_ NOTIFY changed)

public:
    static constexpr char Path[] = "CreaZarnId/Registrazione";

    using Screen::Screen;

    Q_INVOKABLE void OnCLickSI() { ShowRecupera(true); }
    Q_INVOKABLE void OnClickIndietro() { ShowRecupera(false); }

private:
    void ShowRecupera(bool shown);

    bool recuperaPanel_ = false;
};

} // namespace zarn
