/*
 * Runs the search for players by name and the card opened from a result. CercaUtenteManager posts
 * the text and fills its rows; OnClickMenu passes the chosen id and name to
 * PopUpGiocatoreInfoManager, which loads the avatar itself and closes after a successful request
 * or block.
 */
#include "community/friends/cerca_utente_manager.h"

#include "platform/wire/social_messages.h"

namespace zarn {

void PopUpGiocatoreInfoManager::Start()
{
    SetBusy(true);
    core_.backend.Call(GetPlayerProfile{player_.PlayFabId})
        .Then(this, [this](const BackendResult<PlayerProfile>& profile) {
            SetBusy(false);
            // A failed profile call leaves the image text empty, and the card remains usable.
            if (profile)
                imageUrl_ = profile->AvatarUrl;
            emit changed();
        });
}

void PopUpGiocatoreInfoManager::OnClickRchiediAmicizia()
{
    // If the profile has not arrived or its text is not a readable avatar, the request goes out
    // with a default one.
    const AvatarImageUrl avatar = FromJson<AvatarImageUrl>(imageUrl_).value_or(AvatarImageUrl{});
    core_.web.InviaRichiestaAmicizia(player_, avatar).Then(this, [this](bool answered) {
        if (answered)
            Close();
    });
}

void PopUpGiocatoreInfoManager::OnClickBloccaGiocatore()
{
    core_.cloud.AddToBlackList(player_).Then(this, [this](bool blocked) {
        core_.dialogs.Toast(blocked ? "GIOCATORE BLOCCATO" : "ERRORE RIPROVA", 2);
        if (blocked)
            Close();
    });
}

void CercaUtenteManager::OnClickCerca(const QString& text)
{
    // A second press during a running search is ignored, so two answers cannot compete for the
    // rows.
    if (text.isEmpty() || Busy())
        return;
    SetBusy(true);
    core_.web.Post(core_.web.Urls().Users + "CercaUtente.php", {{"NOMEUTENTE", text}})
        .Then(this, [this](const HttpResponse& response) {
            SetBusy(false);
            const auto utenti = ReadRows<UserInfoDB>(response);
            // A failed search keeps the former rows; an empty but readable result is no failure
            // and clears them.
            if (!utenti)
                return core_.dialogs.Toast("errore:" + QString::number(response.status) + ' ' + response.ErrorText(),
                                           3);
            utenti_.Assign(*utenti);
            searched_ = true;
            emit changed();
        });
}

void CercaUtenteManager::OnClickMenu(const QString& playFabId, const QString& displayName)
{
    navigator.Open<PopUpGiocatoreInfoManager>({playFabId, displayName});
}

} // namespace zarn
