#pragma once

#include "core/core.h"

namespace zarn {

/// The sign-in scene. Nothing happens until the player presses a button.
class LoadManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString versione READ Versione CONSTANT)
    Q_PROPERTY(QString deviceId READ DeviceId CONSTANT)
    Q_PROPERTY(QString prefisso MEMBER Prefisso NOTIFY changed)
    Q_PROPERTY(QString telefono MEMBER Telefono NOTIFY changed)
    Q_PROPERTY(QString password MEMBER PasswordTelefono NOTIFY changed)
    Q_PROPERTY(bool memorizzaCredenziali MEMBER MemorizzaCredenziali NOTIFY changed)
    Q_PROPERTY(bool resetPanel MEMBER resetPanel_ NOTIFY changed)
    Q_PROPERTY(bool premiumPanel MEMBER premiumPanel_ NOTIFY changed)

public:
    explicit LoadManager(Core& core) : Screen(core.navigator), core_(core) {}

    QString Versione() const;
    QString DeviceId() const { return core_.GetUUID(); }

    Q_INVOKABLE void OnClickWithTelefono();
    /// Signs in with the device's account, and creates one when the device has none.
    Q_INVOKABLE void OnClickLoginAnonimo() { LoginWithCustomId(true); }
    /// Signs in with the device's account, if it has one.
    Q_INVOKABLE void Login() { LoginWithCustomId(false); }
    Q_INVOKABLE void OnClickCreaAccount();
    Q_INVOKABLE void OnClickResetPassword() { ShowPanel(resetPanel_, true); }
    Q_INVOKABLE void OnCloseResetMailPanel() { ShowPanel(resetPanel_, false); }
    Q_INVOKABLE void OnClickInviaResetMail(const QString& email);
    Q_INVOKABLE void OnClickPremiumPanel() { ShowPanel(premiumPanel_, true); }
    Q_INVOKABLE void OnClickClosePremiumPanel() { ShowPanel(premiumPanel_, false); }
    Q_INVOKABLE void OnClickInfoTelefono();
    Q_INVOKABLE void OnCLickEsci() { core_.platform.device.Quit(); }
    void Back() override;

    void LoginWithPlayfab(const QString& userName, const QString& password);
    /// Has the scene open with these in its fields, and the remember switch on.
    static void Prefill(Core& core, const QString& prefisso, const QString& telefono, const QString& password);

    QString Prefisso;
    QString Telefono;
    QString PasswordTelefono;
    bool MemorizzaCredenziali = true;

protected:
    void Start() override;

private:
    void LoginWithCustomId(bool creaAccount);
    void Await(const Future<BackendResult<LoginReply>>& login);
    void OnSignedIn(const LoginReply& reply);
    void OnRefused(const BackendError& error);
    void Remember();
    void ShowPanel(bool& panel, bool shown);

    Core& core_;
    bool resetPanel_ = false;
    bool premiumPanel_ = false;
};

} // namespace zarn
