/*
 * Checks a new nickname, sets it at the backend and closes when that succeeds. The reply has two
 * followers: one tied to the web service brings the player's data up to date, and one tied to the
 * popup shows the error or runs the caller's callback. The same check guards the way out, so the
 * popup cannot be dismissed while the player's current name is refused.
 */
#include "shell/nickname/edit_nick_name_manager.h"

#include "shell/nickname/nick_rules.h"

namespace zarn {

EditNickNameManager::EditNickNameManager(Core& core, Arguments arguments)
    : Screen(core.navigator), core_(core), arguments_(std::move(arguments))
{}

void EditNickNameManager::OnClickConferma(const QString& nickName)
{
    // The busy test comes first because IsAcceptable() opens an error dialog when it refuses a
    // name, which must not happen during a running request.
    if (Busy() || !IsAcceptable(nickName) || nickName.isEmpty())
        return;
    SetBusy(true);
    const auto renamed = core_.backend.Call(SetDisplayName{nickName});

    // The name has changed at the backend whether or not this popup is still open.
    renamed.Then(&core_.web, [&core = core_, nickName](const BackendResult<EmptyReply>& result) {
        if (!result)
            return;
        core.player.DisplayName = nickName;
        emit core.player.changed();
        core.web.CreaStatistiche();
    });

    renamed.Then(this, [this](const BackendResult<EmptyReply>& result) {
        SetBusy(false);
        if (!result) {
            const bool unreachable = result.error.Code == BackendErrorCode::ConnectionError;
            core_.dialogs.Error("Nick Error", unreachable ? "VERIFICA CONNESSIONE E RIPROVA" : "Nick Name esistente");
            return;
        }
        Close();
        // Runs after Close(), so the callback may change scene, as the account panel's does. The
        // main menu gives none, hence the test.
        if (arguments_.onConferma)
            arguments_.onConferma();
    });
}

void EditNickNameManager::Back()
{
    if (IsAcceptable(core_.player.DisplayName))
        Close();
}

bool EditNickNameManager::IsAcceptable(const QString& nickName)
{
    const bool valid = NickIsValid(nickName, core_.title.BadNickList, core_.player.Poteri);
    if (!valid)
        core_.dialogs.Error("ERROR", "NICKNAME NON DISPONIBILE");
    return valid;
}

} // namespace zarn
