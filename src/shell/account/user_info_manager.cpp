/*
 * Answers the account panel from the player data held in the core and opens the other account
 * popups. No value is cached: each getter reads the core anew, and the player's change signal is
 * passed on as this screen's own so that the bound properties are read again. Deletion is the one
 * request made from here, and it is reached only through two confirmations and a further popup.
 */
#include "shell/account/user_info_manager.h"

#include "core/records/dates.h"
#include "shell/account/codiec_sblocco_manager.h"
#include "shell/account/crea_zarn_id_manager.h"
#include "shell/account/credentials.h"
#include "shell/account/delete_confer_manager.h"
#include "shell/nickname/edit_nick_name_manager.h"

namespace zarn {

UserInfoManager::UserInfoManager(Core& core) : Screen(core.navigator), core_(core)
{
    Listen(core.player, &PlayerData::changed, [this] { emit changed(); });
}

QString UserInfoManager::DataCreazione() const
{
    return DateToString(core_.player.Profilo.DataCreazioneAccount.date());
}

QVariant UserInfoManager::Medals() const
{
    Medaglie total;
    // Each variant in FivePlayerVariants keeps its three counts packed in one statistic, so they
    // are unpacked before they are added. Counts of 1, 0, 2 and 0, 3, 1 give a total of 1, 3, 3.
    for (const VarianteGioco variante : FivePlayerVariants) {
        const auto won = Medaglie::Unpack(core_.player.Statistic("MEDAGLIE_" + NameOf(variante)));
        total = {total.Ori + won.Ori, total.Argenti + won.Argenti, total.Bronzi + won.Bronzi};
    }
    return ToVariant(total);
}

bool UserInfoManager::EditNick() const
{
    // The player's own power is enough by itself. Without it, the title's setting and the player's
    // setting must both allow the change.
    return core_.player.Poteri.ChangeNickname ||
           (core_.title.Impostazioni.ConsentiCambioNickName && core_.player.Impostazioni.CambioNick);
}

void UserInfoManager::OnClickUsername()
{
    navigator.Open<EditNickNameManager>({"Cambio Nick", Owned([this] { navigator.LoadScene("Menu"); })});
}

void UserInfoManager::OnClickCollega()
{
    navigator.Open<CreaZarnIdManager>();
}

void UserInfoManager::OnClickCodiceSblocco()
{
    navigator.Open<CodiecSbloccoManager>();
}

void UserInfoManager::OnClickDelete()
{
    // Built from the last step back to the first, since each dialog is handed the step that
    // follows it: the warning, the second question, DeleteConferManager and then Delete().
    const auto askProduct = [this] { navigator.Open<DeleteConferManager>({Owned([this] { Delete(); })}); };
    const auto askAgain = [this, askProduct] {
        core_.dialogs.Confirm("ELIMINA ACCOUNT", "SEI SICURO DI VOLER ELIMINARE IL TUO ACCOUNT?", this, askProduct);
    };
    core_.dialogs.Confirm("ELIMINA ACCOUNT",
                          "ATTENZIONE, SE PROCEDI PERDERAI TUTTI I TUOI DATI\nSEI SICURO DI VOLER PROCEDERE?", 10, this,
                          askAgain);
}

void UserInfoManager::Delete()
{
    SetBusy(true);
    // The result is ignored here, so the busy state ends after a refusal as well as after a
    // success.
    DeleteAccount(core_).Then(this, [this](bool) { SetBusy(false); });
}

} // namespace zarn
