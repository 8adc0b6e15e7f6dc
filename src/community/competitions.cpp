/*
 * Registers the screens of the boards, of the single tournament and of the team tournament under
 * the "Community" catalogue, all from the constructor. Screens that need the lobby's rooms or
 * connection take the lobby, the others just its core. The chips board, the medal table and the
 * variant buttons also receive this object, through which they share the variant last chosen for
 * each board.
 */
#include "community/competitions.h"

#include "community/boards/board_scenes.h"
#include "community/team_tournament/tavoli_team_manager.h"
#include "community/team_tournament/team_boards.h"
#include "community/team_tournament/varianti_torneo_team_manager.h"
#include "community/tournament/classifica_torneo_manager.h"
#include "community/tournament/matchmaking.h"
#include "community/tournament/rientra_manager.h"
#include "community/tournament/variante_torneo_manager.h"
#include "shell/menu/main_menu_manager.h"
#include "shell/menu/scene_button.h"

namespace zarn {

Competitions::Competitions(Economy& economy, Lobby& lobby)
{
    // Economy and Lobby are only declared in the header, so reading their members needs the full
    // definitions that come in through the includes here.
    Core& core = lobby.core;
    ScreenCatalog screens(core.navigator, "Community");

    screens.AddScene<ClassificaVariante>("ClassificaVariante", "ChipsBoardScene", core, *this);
    screens.AddScene<ClassificaModalita>("ClassificaModalita", "TokenBoardScene", core);
    screens.AddScene<ClassificaManager>("ClassificaTotale", "PointsBoardScene", core);
    screens.AddScene<ClassificaMedaglie>("Medagliere", "MedalTableScene", core, *this);
    screens.AddScene<AlboManager>("AlboDoro", "RollOfHonourScene", core);
    screens.AddWidget<SceneButton>("Varianti/Actions", 0, "VariantScreenBoards", core);
    screens.AddWidget<SceneButton>("Modalita/Actions", 0, "ModeScreenBoards", core);
    // Each five-player variant has a slot of its own, whose name ends in the variant's name, so
    // the buttons are added once per variant and not once for the screen.
    for (const VarianteGioco variante : FivePlayerVariants)
        screens.AddWidget<VariantBoardButtons>("Varianti/" + NameOf(variante), 0, "VariantBoards", core.navigator,
                                               *this);

    screens.AddWidget<TorbneoButtonManager>(MenuSlot::Tiles, 10, "TournamentTile", core);
    screens.AddScene<VarianteTorneoManager>(VarianteTorneoManager::Name, "TournamentScene", core);
    screens.AddPopup<RientraManager>("ReentryPopup", core);
    screens.AddPopup<ClassificaTorneoManager>("TournamentBoardPopup", core);
    // The team tournament's RandomRoomTeam below uses this same "MatchmakingPopup" view with a
    // different controller.
    screens.AddPopup<RandomRoomManager>("MatchmakingPopup", lobby);

    screens.AddWidget<TorneoTeamButton>(MenuSlot::Tiles, 20, "TeamTournamentTile", core);
    screens.AddScene<VariantiTorneoTeamManager>("VariantiTorneoTeam", "TeamTournamentScene", lobby);
    screens.AddScene<TavoliTeamManager>("TavoliTeam", "TeamTablesScene", lobby);
    screens.AddPopup<RandomRoomTeam>("MatchmakingPopup", lobby);
    screens.AddPopup<ClassificaTeamManager>("TeamBoardPopup", core, economy.interstitial);
    screens.AddPopup<ClassificaPlayerMyTeamManger>("MembersBoardPopup", core);
}

} // namespace zarn
