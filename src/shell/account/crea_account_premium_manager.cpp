/*
 * Takes the player through proving a mail address and a phone number, and then makes the account
 * PREMIUM. The panel shown is stage_, moved on mostly by replies, while account_ refers to the
 * player's own record, so edits here are visible outside this screen at once. An accepted mail
 * code is kept in confirmedCode_, since the last step needs it as the password when there is no
 * user name yet.
 */
#include "shell/account/crea_account_premium_manager.h"

#include "core/briscola_function.h"
#include "core/records/account_records.h"
#include "platform/wire/account_messages.h"
#include "shell/account/credentials.h"

namespace zarn {

// Resumes where the record stands: a mail address not yet proven leads to the code panel, and with
// no address stage_ keeps its default, EmailPanel.
void CreaAccountPremiumManager::Start()
{
    // The user name is read as prefix and number run together, with the first two characters as
    // the prefix: 39333 gives 39 and 333.
    if (UsernameExist()) {
        prefisso_ = core_.player.Profilo.UserName.left(2);
        telefono_ = core_.player.Profilo.UserName.mid(2);
    }
    // A code confirmed in an earlier visit is gone, so an account that still needs a password needs a new code.
    if (account_.EmailVerificata)
        stage_ = UsernameExist() ? AfterEmail() : EmailPanel;
    else if (!account_.email.isEmpty())
        stage_ = VerificaEmailPanel;
}

void CreaAccountPremiumManager::OnClickRichiediCodice(const QString& email)
{
    if (Busy())
        return;
    if (email.isEmpty())
        return core_.dialogs.Toast("INSERISCI UN INDIRIZZO MAIL ", 2);
    account_.email = email.toLower();
    // A newly entered address has not been proven, so the flag falls before the save, even if an
    // earlier address had been confirmed.
    account_.EmailVerificata = false;
    Save([this, email] { SendMail(email); });
}

void CreaAccountPremiumManager::SendMail(const QString& email)
{
    SetBusy(true);
    const Form form{{"EMAIL", email}, {"PLAYFABID", core_.player.Id()}};
    core_.web.Post(core_.web.Urls().VerificaEmail + "InviaMail.php", form)
        .Then(this, [this](const HttpResponse& reply) {
            SetBusy(false);
            if (!reply.Ok())
                return;
            core_.dialogs.Toast("Richiesta inviata, controlla la tua mail", 3);
            Show(VerificaEmailPanel);
        });
}

void CreaAccountPremiumManager::OnClickVerificaCodice(const QString& codice)
{
    if (Busy())
        return;
    if (codice.size() < CodeLength)
        return core_.dialogs.Toast("INSERISCI IL CODICE DI 6 CIFRE RICEVUTO NELLA TUA EMAIL", 3);

    // confirmedCode_ is set before the save, so that typing the same code again after a failed
    // save goes straight to another save.
    const auto accept = [this, codice] {
        confirmedCode_ = codice;
        account_.EmailVerificata = true;
        Save([this] { Show(AfterEmail()); });
    };
    // A code works once, and after a failed save this one has been used.
    if (codice == confirmedCode_)
        return accept();

    SetBusy(true);
    // An empty answer needs no branch, because VerificaCodice has already shown its toast.
    VerificaCodice(core_, core_.web.Urls().VerificaEmail, codice).Then(this, [this, accept](std::optional<bool> right) {
        SetBusy(false);
        if (right == true)
            accept();
        else if (right == false)
            core_.dialogs.Toast("Codice Errato", 3);
    });
}

void CreaAccountPremiumManager::OnClickCreaSms()
{
    if (telefono_.isEmpty())
        return core_.dialogs.Toast("INSERIRE NUMERO DI TELEFONO", 2);
    core_.OpenUrl("sms:" + TelefonoDaChiamare().remove(u' ') + "?body=" + QUrl::toPercentEncoding(Message()));
}

void CreaAccountPremiumManager::VerificaTelefono()
{
    SetBusy(true);
    const Form query{{"TELEFONO", GetUserNameFromTelefonNumber(prefisso_, telefono_)}};
    // The reply names the account that the number belongs to: an empty one means that no SMS has
    // been seen, this player's id lets him go on, and any other text stops him.
    core_.web.Get(core_.web.Urls().SMS + "GetTelefono.php", query).Then(this, [this](const HttpResponse& reply) {
        SetBusy(false);
        if (!reply.Ok())
            return;
        if (reply.body.isEmpty())
            core_.dialogs.Toast("SMS NON RICEVUTO, VERIFICA IL NUMERO E RIPROVA", 3);
        else if (reply.Text() == core_.player.Id())
            Show(CreaPanel);
        else
            core_.dialogs.Error("ACCOUNT GIA VERIFICATO ", "Con questo numero è già stato abilitato un account, per "
                                                           "abilitarlo contatta l'assistenza");
    });
}

void CreaAccountPremiumManager::OnClickCreaAccount()
{
    if (Busy())
        return;
    SetBusy(true);
    // An account with a user name keeps its credentials and only gets the contact address.
    const auto set = UsernameExist() ? core_.backend.Call(SetContactEmail{account_.email})
                                     : AddCredentials(core_, GetUserNameFromTelefonNumber(prefisso_, telefono_),
                                                      account_.email, confirmedCode_);
    set.Then(this, std::bind_front(&CreaAccountPremiumManager::OnCredentialsSet, this));
}

void CreaAccountPremiumManager::OnCredentialsSet(const BackendResult<EmptyReply>& result)
{
    // Busy has been set since OnClickCreaAccount, so both the error path and the end of the save
    // have to clear it.
    if (!result) {
        SetBusy(false);
        return core_.dialogs.Error("ERRORE", ErrorReport(result.error));
    }
    account_.TipoAccount = "PREMIUM";
    account_.TelefonoVerificato = true;
    account_.Voice = true;
    core_.cloud.UpdateAccountPremium().Then(this, [this](bool saved) {
        SetBusy(false);
        core_.dialogs.Message("ACCOUNT PREMIUM",
                              saved ? "ACCOUNT CREATO CON SUCCESSO" : "ACCOUNT NON CREATO, RIPROVA.");
        if (!saved)
            return;
        emit core_.player.changed();
        Close();
    });
}

CreaAccountPremiumManager::Stage CreaAccountPremiumManager::AfterEmail() const
{
    // An unlock code has proven the number of the account's user name already.
    return account_.TelefonoVerificato && UsernameExist() ? CreaPanel : TelefonoPanel;
}

void CreaAccountPremiumManager::Show(Stage stage)
{
    stage_ = stage;
    emit changed();
}

// Busy is cleared before next runs, because SendMail sets it again; the other order would release
// the screen while the mail request is under way.
void CreaAccountPremiumManager::Save(const Action& next)
{
    SetBusy(true);
    core_.cloud.UpdateAccountPremium().Then(this, [this, next](bool saved) {
        SetBusy(false);
        if (saved)
            next();
        else
            core_.dialogs.Toast("Error", 2);
    });
}

} // namespace zarn
