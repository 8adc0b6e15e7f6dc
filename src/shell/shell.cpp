/*
 * Builds the shell's long-lived objects and registers its screens with the navigator's catalogue,
 * so that they can be opened later. Each entry ties a controller class to a view name and to the
 * object that the controller's constructor takes: the navigator, the Core or the whole Shell.
 * Scenes also get a name of their own, by which LoadScene() finds them.
 */
#include "shell/shell.h"

#include "core/dialogs/dialog_screens.h"
#include "shell/account/codiec_sblocco_manager.h"
#include "shell/account/crea_account_premium_manager.h"
#include "shell/account/crea_zarn_id_manager.h"
#include "shell/account/delete_confer_manager.h"
#include "shell/account/recupera_account_manager.h"
#include "shell/account/user_info_manager.h"
#include "shell/avatar/impostazioni_avatar_personalizzato.h"
#include "shell/help/faq_manager.h"
#include "shell/help/info_popups.h"
#include "shell/menu/main_menu_manager.h"
#include "shell/menu/titled_scene.h"
#include "shell/news/news_screens.h"
#include "shell/nickname/edit_nick_name_manager.h"
#include "shell/settings/impostazioni_manager.h"
#include "shell/startup/gdpr_manager.h"
#include "shell/startup/load_manager.h"

namespace zarn {
namespace {

// These dialogs get the navigator alone, so they can reach neither the player's data nor the
// backend through what they are given here.
void AddDialogs(ScreenCatalog& screens, Navigator& navigator)
{
    screens.AddPopup<BriscolaMessage>("Toast", navigator);
    screens.AddPopup<ZarnMessageManager>("PrivateMessageToast", navigator);
    screens.AddPopup<YesNoManager>("YesNoDialog", navigator);
    screens.AddPopup<WaitMessageManager>("InfoDialog", navigator);
    // Three controllers share the ErrorDialog view, so a change to that view has to suit
    // Indesiderato and TimeOutManager as well.
    screens.AddPopup<DialogErrorManager>("ErrorDialog", navigator);
    screens.AddPopup<Indesiderato>("ErrorDialog", navigator);
    screens.AddPopup<TimeOutManager>("ErrorDialog", navigator);
}

void AddAccountPopups(ScreenCatalog& screens, Core& core)
{
    screens.AddPopup<CreaZarnIdManager>("PhoneAccountPopup", core);
    // The one account popup that is given the navigator and not the Core.
    screens.AddPopup<RegistrazioneManager>("OldAccountPopup", core.navigator);
    screens.AddPopup<CreaAccountPremiumManager>("PremiumAccountPopup", core);
    screens.AddPopup<CodiecSbloccoManager>("UnlockCodePopup", core);
    screens.AddPopup<UserInfoManager>("AccountPopup", core);
    screens.AddPopup<DeleteConferManager>("ProductPopup", core);
    screens.AddPopup<RecuperaAccountManager>("RecoveryPopup", core);
    screens.AddPopup<ImpostazioniAvatarPersonalizzato>("CustomAvatarPopup", core);
}

// The news entries take the whole Shell, the help entries just its Core.
void AddInformation(ScreenCatalog& screens, Shell& shell)
{
    screens.AddWidget<NewsManager>(MenuSlot::Toolbar, 70, "NewsButton", shell);
    screens.AddPopup<PopUpNewManager>("NewsListPopup", shell);
    screens.AddPopup<NewsPanelManager>("NewsReaderPopup", shell);
    screens.AddScene<FaqManager>("Faq", "FaqScene", shell.core);
    screens.AddPopup<InfoApp>("InfoAppPopup", shell.core);
    screens.AddPopup<InfoLegendaManager>("LegendPopup", shell.core);
    screens.AddPopup<NuovaVersioneManager>("NewVersionPopup", shell.core);
}

} // namespace

// The Shell keeps references to core and cards, so both must outlive it.
Shell::Shell(Core& core, Cards& cards)
    : Owner(core.platform.scheduler), core(core), cards(cards), skins(core.platform.files), news(core)
{
    ScreenCatalog screens(core.navigator, "Shell");
    AddDialogs(screens, core.navigator);
    AddAccountPopups(screens, core);
    // By now the initialiser list has built skins and news, so *this can be handed out to the
    // catalogue.
    AddInformation(screens, *this);
    screens.AddPopup<ImpostazioniManager>("SettingsPopup", *this);

    screens.AddScene<GdprManager>(GdprManager::Name, "ConsentScene", core);
    screens.AddScene<LoadManager>("Loading", "SignInScene", core);
    screens.AddPopup<EditNickNameManager>("NickNamePopup", core);

    // LoadManager::OnSignedIn() loads this scene by the name "Menu", so the two strings have to
    // stay the same.
    screens.AddScene<MainMenuManager>("Menu", "MenuScene", *this);
    // Four scene names lead to one controller class and one view.
    for (const char* name : {"Club", "ClubManager", "Assistenza", "NewTavoli"})
        screens.AddScene<TitledScene>(name, "TitledSceneView", core.navigator);
}

} // namespace zarn
