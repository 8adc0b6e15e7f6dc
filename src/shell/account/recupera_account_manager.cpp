/*
 * Asks for an old account to be recovered: the typed id is looked up on the backend, and only if
 * its display name matches the typed nickname does a request with both identities go to the web
 * API.
 */
#include "shell/account/recupera_account_manager.h"

#include "platform/wire/account_messages.h"

namespace zarn {

void RecuperaAccountManager::OnClickRecupera(const QString& nickname, const QString& zarnId)
{
    // Trimmed and upper-cased, so that stray spaces or small letters do not hide that the player
    // has typed his present id.
    const QString oldId = zarnId.trimmed().toUpper();
    if (nickname.isEmpty())
        return core_.dialogs.Toast("INSERIRE NICKNAME", 3);
    if (oldId.isEmpty())
        return core_.dialogs.Toast("INSERIRE VECCHIO ZARNID", 3);
    if (oldId == core_.player.Id())
        return core_.dialogs.Toast("DEVI INSERIRE IL VECCHIO ZARNID", 3);

    SetBusy(true);
    const RunFunction lookUp{GetDisplayNameFunction, {{"PlayFabId", oldId.toStdString()}}};
    // A result that cannot be decoded becomes an empty name, which never equals the nickname
    // because an empty one was refused above.
    core_.backend.Call(lookUp).Then(this, [this, nickname, oldId](const BackendResult<FunctionReply>& result) {
        SetBusy(false);
        if (!result)
            core_.dialogs.Toast("ZARNID ERRATTO", 3);
        else if (Decode<QString>(result->Result).value_or(QString()).toUpper() != nickname.toUpper())
            core_.dialogs.Toast("NICKNAME ERRATTO", 3);
        else
            SendRequest(nickname, oldId);
    });
}

void RecuperaAccountManager::SendRequest(const QString& nickname, const QString& oldId)
{
    const Form form{{"NEW_PLAYFABID", core_.player.Id()},
                    {"NEW_DISPLAYNAME", core_.player.DisplayName},
                    {"OLD_PLAYFABID", oldId},
                    {"OLD_DISPLAYNAME", nickname}};
    core_.web.Post(core_.web.Urls().Users + "AddRecuperaAccount.php", form)
        .Then(this, [this](const HttpResponse& reply) {
            // The form stays open after a failed request, so the player can try again from it.
            core_.dialogs.Toast(reply.Ok() ? "RICHIESTA INVIATA" : "RICHIESTA ERROR " + reply.ErrorText(), 5);
            if (reply.Ok())
                Close();
        });
}

} // namespace zarn
