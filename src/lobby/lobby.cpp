/*
 * Sets up the room client and the connection that the lobby screens share, and registers those
 * screens in the navigator's catalogue. Screens that use the connection or the lobby's state are
 * given the Lobby, the others just the core. The screens keep references to it, so the Lobby has
 * to stay in place for as long as they live.
 */
#include "lobby/lobby.h"

#include "lobby/choice/carosello_manager.h"
#include "lobby/choice/modalita_manager.h"
#include "lobby/choice/variante_manager.h"
#include "lobby/connection/riconnesione.h"
#include "lobby/stakes/info_posta_manager.h"
#include "lobby/statistics/user_info_statistiche_manager.h"
#include "lobby/tables/crea_tavolo_libero_manager.h"
#include "lobby/tables/crea_tavolo_manager.h"
#include "lobby/tables/lista_tavoli_manager.h"
#include "lobby/tables/select_room_manager.h"
#include "lobby/tables/tavoli_pubblici_manager.h"
#include "lobby/waiting_room/salotto_manager.h"
#include "shell/menu/main_menu_manager.h"
#include "shell/menu/scene_button.h"

namespace zarn {

// Members are built in the order of their declaration, so rooms exists before connection, which
// subscribes to its signals at once.
Lobby::Lobby(Core& core, Shell& shell)
    : core(core), rooms(core.platform.scheduler, core.platform.roomConnector), connection(core, rooms)
{
    // Lobby is a plain struct and no Owner, so the connection holds this subscription for it.
    connection.Listen(shell, &Shell::menuOpened, [this] { rooms.Disconnect(); });

    ScreenCatalog screens(core.navigator, "Lobby");
    screens.AddPopup<Riconnesione>("ReconnectionPopup", *this);

    screens.AddWidget<CaroselloManager>(MenuSlot::Carousel, 0, "ModeCarousel", *this);
    screens.AddScene<VarianteManager>("Varianti", "VariantsScene", *this);
    screens.AddScene<ModalitaManager>("Modalita", "ModesScene", *this);

    screens.AddScene<ListaTavoliManager>("Tavoli", "TableListScene", *this);
    screens.AddPopup<CreaTavoloManager>("CreateTablePopup", *this);
    screens.AddPopup<SelectRoomManager>("RoomInfoPopup", *this);
    screens.AddPopup<InfoPostaManager>("StakesPopup", core);

    screens.AddWidget<SceneButton>(MenuSlot::Tiles, 50, "PublicTablesTile", core);
    screens.AddScene<ModalitaChipsManager>("ModalitaChips", "PublicEntryScene", *this);
    screens.AddScene<TavoliPubbliciManager>("TavoliPubblici", "PublicTablesScene", *this);
    screens.AddPopup<CreaTavoloLiberoManager>("CreatePublicTablePopup", *this);

    screens.AddScene<SalottoManager>("Salotto", "WaitingRoomScene", *this);
    screens.AddPopup<UserInfoStatisticheManager>("StatisticsPopup", core);
}

const ModalitaModel* Lobby::CurrentMode() const
{
    // Looked up afresh at each call, so the result follows the selection.
    return core.title.FindMode(core.selection.Variante, core.selection.Modalita);
}

} // namespace zarn
