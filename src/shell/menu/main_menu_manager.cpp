/*
 * Prepares the main menu on each visit and sends its buttons to scenes and popups. The Chips and
 * Briscola buttons write the chosen session into the shared selection before they change scene.
 * Enter() plays the click sound and loads a scene, while Open() folds the side panel away and
 * shows a popup, so handlers that use neither must do these things themselves.
 */
#include "shell/menu/main_menu_manager.h"

#include "shell/help/info_popups.h"
#include "shell/nickname/edit_nick_name_manager.h"
#include "shell/nickname/nick_rules.h"

namespace zarn {

void MainMenuManager::Start()
{
    // The selection is shared through the core, so it is reset on each visit before a button can
    // write to it.
    core_.selection.Reset();
    emit shell_.menuOpened();
    core_.sounds.colonnaSonora.Play();
    shell_.cards.mazzo.Load();

    for (const char* slot :
         {MenuSlot::Briscola, MenuSlot::Carousel, MenuSlot::Tiles, MenuSlot::Toolbar, MenuSlot::Side, MenuSlot::Banner})
        Embed(slot);

    // This check and the version check below run on every visit, so a refused nickname or an old
    // version brings its popup back each time. When both apply, the nickname popup is opened first
    // and the version popup after it.
    if (!NickIsValid(core_.player.DisplayName, core_.title.BadNickList, core_.player.Poteri))
        navigator.Open<EditNickNameManager>({"Inserisci Nick"});
    if (AppVersion < core_.title.Impostazioni.Aggiornamento.Default.Versione)
        navigator.Open<NuovaVersioneManager>();
    core_.cloud.ReconcileBalances();
    core_.web.UpdateLogin2();
}

void MainMenuManager::OnClickChips()
{
    core_.selection.IsTorneo = false;
    core_.selection.TipoTavolo = EnumSessione::Chips;
    // The version is sent only when the stored one differs from the running one, which spares a
    // cloud call on later clicks.
    if (core_.player.Statistic("Versione") != AppVersion)
        core_.cloud.UpdateVersione();
    Enter("Varianti");
}

void MainMenuManager::OnClickBriscola()
{
    // The button itself fixes the variant, so the server and the variant are both set here.
    // OnClickChips() sets neither.
    core_.title.UseServerOf(VarianteGioco::Briscola);
    core_.selection.Variante = VarianteGioco::Briscola;
    core_.selection.TipoTavolo = EnumSessione::Chips;
    Enter("TavoliBriscola");
}

void MainMenuManager::OnClickTeam()
{
    if (core_.player.Account.Premium())
        return Enter("Team");
    // Enter() plays the sound on the premium path, so it is played here only for the path that
    // ends in the dialog.
    core_.sounds.PlayIn();
    core_.dialogs.Confirm("TEAM", "CONSENTITO SOLO A UTENTI PREMIUM\n DESIDERI PASSARE AD UN ACCOUNT PREMIUM?", this,
                          [this] { OnClickLinkAccount(); });
}

void MainMenuManager::OnClickInfo()
{
    core_.sounds.PlayIn();
    Open("InfoApp/prefabInfoApp");
}

void MainMenuManager::OnClickPersonalizzaAvatar()
{
    // Closed here because two of the three outcomes do not pass through Open(). The player's
    // permission is tested before his account type, so someone who lacks both sees only the first
    // message.
    ShowMenuPanel(false);
    if (!core_.player.Impostazioni.AbilitaCarimentoAvatar)
        core_.dialogs.Toast("UTENTE NON ABILITATO", 3);
    else if (!core_.player.Account.Premium())
        core_.dialogs.Message("NON POSSIBILE", "PER PERSONALIZZARE L'AVATAR DEVI AVERE UN ACCOUNT PREMIUM");
    else
        Open("PopUpImpostazioniAvatarPersonalizzato");
}

void MainMenuManager::OnClickFacebook()
{
    core_.sounds.PlayIn();
    core_.OpenUrl(core_.platform.deployment.SocialPageUrl);
}

void MainMenuManager::OnCLickEsci()
{
    core_.sounds.PlayIn();
    core_.dialogs.Confirm("CONFERMA USCITA", "Desideri Chiudere ZARN?", this, [this] { core_.platform.device.Quit(); });
}

void MainMenuManager::Back()
{
    // With the side panel open, going back only closes it; otherwise the player is asked before
    // the app quits.
    if (menuPanel_)
        ShowMenuPanel(false);
    else
        OnCLickEsci();
}

void MainMenuManager::Enter(const QString& scene)
{
    core_.sounds.PlayIn();
    navigator.LoadScene(scene);
}

void MainMenuManager::Open(const QString& popup)
{
    ShowMenuPanel(false);
    navigator.OpenPopup(popup);
}

void MainMenuManager::ShowMenuPanel(bool shown)
{
    menuPanel_ = shown;
    emit changed();
}

} // namespace zarn
