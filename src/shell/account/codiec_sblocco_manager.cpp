#include "shell/account/codiec_sblocco_manager.h"

#include "shell/account/credentials.h"

namespace zarn {

void CodiecSbloccoManager::Start()
{
    SetBusy(true);
    core_.web.Post(core_.web.Urls().Account + "CountRichieste.php", {{"PLAYFABID", core_.player.Id()}})
        .Then(this, [this](const HttpResponse& response) {
            SetBusy(false);
            if (!response.Ok())
                return core_.dialogs.Toast("ERRORE " + response.ErrorText(), 4);
            const auto richiesta = FromJson<VerificDataModel>(response.body);
            if (IsNoRecord(response) || !richiesta)
                return OfferNewRequest();
            richiesta_ = *richiesta;
            emit changed();
        });
}

void CodiecSbloccoManager::OfferNewRequest()
{
    core_.dialogs.Confirm("ERRORE", "Richiesta Non Trovata, desideri inviarla adesso?", &core_.web, [&core = core_] {
        core.web.InviaRichiestaVerifica(core.player.Profilo.UserName, core.player.Profilo.email);
    });
    Close();
}

void CodiecSbloccoManager::OnClickVerifica(const QString& codice)
{
    if (Busy())
        return;
    SetBusy(true);
    VerificaCodice(core_, core_.web.Urls().Account, codice).Then(this, [this](std::optional<bool> right) {
        SetBusy(false);
        if (right == true)
            OnUnlocked();
        else if (right == false)
            core_.dialogs.Toast("Password non corretta", 2);
    });
}

void CodiecSbloccoManager::OnUnlocked()
{
    // The server has proven the number in the stored record, and made the account a verified one if the address was
    // proven too. The local record follows, so that a later save of it does not take that back.
    ZarnAccount& account = core_.player.Account;
    account.TelefonoVerificato = true;
    if (account.EmailVerificata) {
        account.TipoAccount = "PREMIUM";
        account.Voice = true;
    }
    emit core_.player.changed();
    if (account.Premium())
        core_.dialogs.Toast("ACCOUNT VERIFICATO\n LE FUNZIONI SARANNO DISPONIBILI Al PROSSIMO RIAVVIO", 3);
    else
        core_.dialogs.Toast("NUMERO VERIFICATO\n VERIFICA ANCHE LA TUA EMAIL PER L'ACCOUNT PREMIUM", 4);
    Close();
}

} // namespace zarn
