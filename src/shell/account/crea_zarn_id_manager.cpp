/*
 * Checks the form of a phone account and sends it either as a new registration or as credentials
 * for the signed-in account. Registration ends by handing number and password to the LoadManager
 * scene, which signs in; linking ends by asking for an unlock code. Both paths need IsFilledIn to
 * pass first and hold the busy flag until their last reply.
 */
#include "shell/account/crea_zarn_id_manager.h"

#include "core/briscola_function.h"
#include "platform/wire/account_messages.h"
#include "shell/account/credentials.h"
#include "shell/nickname/nick_rules.h"
#include "shell/startup/load_manager.h"

namespace zarn {

void CreaZarnIdManager::Start()
{
    // A reply that comes after the sign-in must not replace the list of the title data.
    core_.web.Get(core_.platform.deployment.BadNickUrl)
        .Then(navigator.Scene(), [&core = core_](const HttpResponse& reply) {
            // A failed or unreadable reply leaves the current list in place for NickIsValid.
            if (auto words = reply.Ok() ? FromJson<BadNickListClass>(reply.body) : std::nullopt)
                core.title.BadNickList = std::move(*words);
        });
}

void CreaZarnIdManager::OnClickCrea()
{
    if (Busy() || !IsFilledIn())
        return;
    if (!NickIsValid(nickname_, core_.title.BadNickList, core_.player.Poteri))
        return core_.dialogs.Toast("NICKNAME NON DISPONIBILE", 3);

    SetBusy(true);
    const RegisterUser request{core_.platform.deployment.TitleId, GetUserNameFromTelefonNumber(prefisso_, telefono_),
                               email_, password_, nickname_};
    core_.backend.Call(request).Then(this, [this](const BackendResult<RegisterReply>& result) {
        SetBusy(false);
        if (!result)
            return core_.dialogs.Error("ERRORE", NameOf(result.error.Code));
        Close();
        // The sign-in scene may not be the current one, so the lookup can give null and the
        // sign-in is then skipped.
        if (auto* signIn = navigator.Scene<LoadManager>()) {
            signIn->Prefisso = prefisso_;
            signIn->Telefono = telefono_;
            signIn->PasswordTelefono = password_;
            emit signIn->changed();
            signIn->LoginWithPlayfab(result->Username, password_);
        }
    });
}

void CreaZarnIdManager::AggiornaAccount()
{
    if (Busy() || !IsFilledIn())
        return;
    SetBusy(true);
    const QString userName = GetUserNameFromTelefonNumber(prefisso_, telefono_);
    // An earlier try may have linked the account, and failed only to ask for the code.
    if (userName == core_.player.Profilo.UserName)
        return AskForUnlockCode();

    // AddCredentials has updated the profile before this runs, so AskForUnlockCode reads the new
    // user name. On success busy stays set until that second reply.
    AddCredentials(core_, userName, email_, password_).Then(this, [this](const BackendResult<EmptyReply>& result) {
        if (result) {
            LoadManager::Prefill(core_, prefisso_, telefono_, password_);
            return AskForUnlockCode();
        }
        SetBusy(false);
        core_.dialogs.Toast(result.error.Message, 3);
    });
}

void CreaZarnIdManager::AskForUnlockCode()
{
    // If this fails the form stays open, and another AggiornaAccount with the same number finds
    // the names equal and only asks for the code again.
    core_.web.InviaRichiestaVerifica(core_.player.Profilo.UserName, email_).Then(this, [this](bool sent) {
        SetBusy(false);
        if (sent)
            Close();
    });
}

void CreaZarnIdManager::OnClickVecchioAccount()
{
    navigator.Open<RegistrazioneManager>();
}

// Reports only the first gap. The nickname is not tested, as linking does not use it; OnClickCrea
// checks it with NickIsValid.
bool CreaZarnIdManager::IsFilledIn()
{
    if (telefono_.isEmpty())
        core_.dialogs.Toast("INSERIRE IL NUMERO DI TELEFONO", 2);
    else if (password_.size() < ShortestPassword)
        core_.dialogs.Toast("INSERIRE UNA PASSWORD DI 6 CARATTERI", 2);
    else if (email_.isEmpty())
        core_.dialogs.Toast("INSERIRE INDIRIZZO EMAIL", 2);
    else
        return true;
    return false;
}

void RegistrazioneManager::ShowRecupera(bool shown)
{
    recuperaPanel_ = shown;
    emit changed();
}

} // namespace zarn
