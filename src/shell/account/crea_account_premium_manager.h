#pragma once

#include "core/core.h"

namespace zarn {

/// Makes the account a verified one: a code by mail, an SMS from the phone, and then the credentials.
class CreaAccountPremiumManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(Stage stage MEMBER stage_ NOTIFY changed)
    Q_PROPERTY(QString prefisso MEMBER prefisso_ NOTIFY changed)
    Q_PROPERTY(QString telefono MEMBER telefono_ NOTIFY changed)
    Q_PROPERTY(QString email READ Email NOTIFY changed)
    Q_PROPERTY(QString confirmedCode MEMBER confirmedCode_ NOTIFY changed)
    Q_PROPERTY(bool usernameExist READ UsernameExist NOTIFY changed)
    Q_PROPERTY(QString telefonoDaChiamare READ TelefonoDaChiamare CONSTANT)
    Q_PROPERTY(QString message READ Message CONSTANT)

public:
    static constexpr char Path[] = "Account/CreaAccountPremium";
    enum Stage { EmailPanel, VerificaEmailPanel, TelefonoPanel, CreaPanel };
    Q_ENUM(Stage)

    explicit CreaAccountPremiumManager(Core& core) : Screen(core.navigator), core_(core), account_(core.player.Account)
    {}

    QString Email() const { return account_.email; }
    bool UsernameExist() const { return !core_.player.Profilo.UserName.isEmpty(); }
    QString TelefonoDaChiamare() const { return core_.title.Impostazioni.ImpostazioniVerifica.Numero; }
    QString Message() const { return core_.title.Impostazioni.ImpostazioniVerifica.Key + ' ' + core_.player.Id(); }

    Q_INVOKABLE void OnClickRichiediCodice(const QString& email);
    Q_INVOKABLE void OnClickVerificaCodice(const QString& codice);
    Q_INVOKABLE void OnClickCambiaMail() { Show(EmailPanel); }
    Q_INVOKABLE void OnClickCreaSms();
    Q_INVOKABLE void VerificaTelefono();
    Q_INVOKABLE void OnClickCreaAccount();

protected:
    void Start() override;

private:
    Stage AfterEmail() const;
    void Show(Stage stage);
    /// Saves the account record, and goes on only if that succeeds.
    void Save(const Action& next);
    void SendMail(const QString& email);
    void OnCredentialsSet(const BackendResult<EmptyReply>& result);

    Core& core_;
    ZarnAccount& account_;
    Stage stage_ = EmailPanel;
    QString prefisso_ = "39";
    QString telefono_;
    /// It becomes the password of an account that has none.
    QString confirmedCode_;
};

} // namespace zarn
