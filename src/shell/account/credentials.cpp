/*
 * Adds credentials to an account, checks codes and deletes the account. Replies are bound to core
 * objects rather than to a screen, so the follow-up does not depend on the screen that asked.
 */
#include "shell/account/credentials.h"

#include "platform/wire/account_messages.h"

namespace zarn {
namespace {

void OnDeleted(Core& core)
{
    core.preferences.DeleteAll();
    core.platform.credentials.Clear();
    core.dialogs.Message("ELIMINAZIONE ACCOUNT", "ACCOUNT IN FASE DI ELIMINAZIONE\nGrazie per essere stato con noi",
                         &core.cloud, [&core] { core.platform.device.Quit(); });
}

// A failed unlink call may still have taken effect, so the device is linked again; only an answer
// that it was not linked before skips this.
void OnNotDeleted(Core& core, const BackendResult<UnlinkReply>& unlinked)
{
    // The account still exists, and the device may be the only way into it.
    if (!unlinked || unlinked->WasLinked)
        core.backend.Call(LinkDevice{core.GetUUID()});
    core.dialogs.Toast("NON POSSIBILE, RIPROVA", 3);
}

} // namespace

Future<BackendResult<EmptyReply>> AddCredentials(Core& core, const QString& userName, const QString& email,
                                                 const QString& password)
{
    return core.backend.Call(AddUsernamePassword{userName, email, password})
        .Then(&core.cloud, [&core, userName, email](const BackendResult<EmptyReply>& result) {
            // The profile changes only on success, and before the caller's own continuation
            // receives the result.
            if (result) {
                core.player.Profilo.UserName = userName;
                core.player.Profilo.email = email;
                emit core.player.changed();
            }
            return result;
        });
}

Future<std::optional<bool>> VerificaCodice(Core& core, const QString& area, const QString& code)
{
    return core.web.Post(area + "VerificaCodice.php", {{"CODICE", code}})
        .Then(&core.web, [&core](const HttpResponse& response) -> std::optional<bool> {
            // Any other body in a good reply counts as a wrong code; only a failed request gives
            // the empty value.
            if (response.Ok())
                return response.body == "true";
            core.dialogs.Toast("ERRORE " + response.ErrorText(), 4);
            return std::nullopt;
        });
}

Future<bool> DeleteAccount(Core& core)
{
    core.web.Save_Deleted_User();
    core.web.Deleted_User();

    // The copies of outcome share one result: the caller receives it now, and the inner reply
    // resolves it.
    const Future<bool> outcome;
    // Deletion is tried whether or not the unlink worked; the unlink's result is passed on so that
    // OnNotDeleted can restore the link.
    core.backend.Call(UnlinkDevice{core.GetUUID()}).Then(&core.cloud, [&core, outcome](const auto& unlinked) {
        core.backend.Call(RunFunction{DeleteAccountFunction})
            .Then(&core.cloud, [&core, outcome, unlinked](const BackendResult<FunctionReply>& deleted) {
                if (deleted)
                    OnDeleted(core);
                else
                    OnNotDeleted(core, unlinked);
                outcome.Resolve(bool(deleted));
            });
    });
    return outcome;
}

} // namespace zarn
