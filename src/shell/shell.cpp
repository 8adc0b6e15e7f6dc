#include "shell/shell.h"

#include "core/dialogs/dialog_screens.h"
#include "shell/menu/main_menu_manager.h"
#include "shell/menu/titled_scene.h"
#include "shell/nickname/edit_nick_name_manager.h"
#include "shell/startup/gdpr_manager.h"
#include "shell/startup/load_manager.h"

namespace zarn {
namespace {

void AddDialogs(ScreenCatalog& screens, Navigator& navigator)
{
    screens.AddPopup<BriscolaMessage>("Toast", navigator);
    screens.AddPopup<ZarnMessageManager>("PrivateMessageToast", navigator);
    screens.AddPopup<YesNoManager>("YesNoDialog", navigator);
    screens.AddPopup<WaitMessageManager>("InfoDialog", navigator);
    screens.AddPopup<DialogErrorManager>("ErrorDialog", navigator);
    screens.AddPopup<Indesiderato>("ErrorDialog", navigator);
    screens.AddPopup<TimeOutManager>("ErrorDialog", navigator);
}

} // namespace

Shell::Shell(Core& core, Cards& cards)
    : Owner(core.platform.scheduler), core(core), cards(cards), skins(core.platform.files), news(core)
{
    ScreenCatalog screens(core.navigator, "Shell");
    AddDialogs(screens, core.navigator);

    screens.AddScene<GdprManager>(GdprManager::Name, "ConsentScene", core);
    screens.AddScene<LoadManager>("Loading", "SignInScene", core);
    screens.AddPopup<EditNickNameManager>("NickNamePopup", core);

    screens.AddScene<MainMenuManager>("Menu", "MenuScene", *this);
    for (const char* name : {"Club", "ClubManager", "Assistenza", "NewTavoli"})
        screens.AddScene<TitledScene>(name, "TitledSceneView", core.navigator);
}

} // namespace zarn
