/*
 * Binds the social controllers to the scenes, popups and widget slots in which the navigator shows
 * them. An entry names the controller's type, then where or under which name it appears, then the
 * arguments for its constructor. Scene names are the strings that LoadScene receives elsewhere, so
 * both sides must change together, while popups are opened by their type.
 */
#include "community/social_screens.h"

#include "community/community.h"
#include "community/friends/amici_manager.h"
#include "community/friends/amici_on_line_manager.h"
#include "community/friends/cerca_utente_manager.h"
#include "community/friends/social_manager.h"
#include "community/reports/abuso_chat_manager.h"
#include "community/teams/team_manager.h"
#include "community/teams/team_popups.h"
#include "community/voice/voice_manager.h"
#include "lobby/tables/lista_tavoli_manager.h"
#include "shell/menu/main_menu_manager.h"
#include "shell/menu/scene_button.h"

namespace zarn {

void AddSocialScreens(Community& community)
{
    Core& core = community.core;
    ScreenCatalog screens(core.navigator, "Community");

    screens.AddScene<AmiciManager>("Amici", "FriendsScene", core);
    screens.AddWidget<SceneButton>(MenuSlot::Toolbar, 50, "FriendsButton", core);
    screens.AddWidget<SceneButton>("Modalita/Actions", 10, "ModeScreenFriends", core);
    screens.AddPopup<AmiciOnLineManager>("FriendsOnlinePopup", community.lobby);
    // One button class fills two slots, the actions of the table list and those at the end of a
    // match, with the same view.
    screens.AddWidget<AmiciOnLineButton>(ListaTavoliManager::ActionsSlot, 10, "FriendsOnlineButton", core.navigator);
    screens.AddWidget<AmiciOnLineButton>("EndMatch/Actions", 10, "FriendsOnlineButton", core.navigator);

    // The name must match the one that RichiesteAmiciziaButton loads. The ad network is passed
    // because SocialManager's constructor takes it besides the core.
    screens.AddScene<SocialManager>("Social", "SocialScene", core, community.economy.placementAds);
    screens.AddWidget<RichiesteAmiciziaButton>(MenuSlot::Toolbar, 60, "SocialButton", core);
    screens.AddScene<CercaUtenteManager>("CercaUtente", "UserSearchScene", core);
    screens.AddPopup<PopUpGiocatoreInfoManager>("PlayerCardPopup", core);

    screens.AddScene<TeamManager>("Team", "TeamScene", core);
    screens.AddWidget<TeamMenuButton>(MenuSlot::Tiles, 60, "TeamTile", core);
    screens.AddPopup<CreaTeamManager>("CreateTeamPopup", core);
    screens.AddPopup<MenuPlayerTeam>("TeamMemberPopup", core);

    // The same class serves as a scene and as an entry of the side menu, so its Start, which
    // reloads the reports, belongs to both.
    screens.AddScene<SegnalazioniButton>("Segnalazioni", "ReportsScene", core);
    screens.AddWidget<SegnalazioniButton>(MenuSlot::Side, 10, "ReportsEntry", core);
    screens.AddPopup<AbusoChatManager>("ReportsPopup", core);

    screens.AddWidget<VoiceManager>(VoiceManager::Slot, 0, "VoicePanel", core, community.voice);
}

} // namespace zarn
