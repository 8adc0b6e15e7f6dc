#include "match/match.h"

#include "match/ending/fine_partita_manager.h"
#include "match/ending/outcome_panels.h"
#include "match/ending/score_screens.h"
#include "match/table/match_manager.h"
#include "match/table/moderator_screens.h"
#include "match/table/player_menu.h"
#include "rules/match/risultato.h"

namespace zarn {

Match::Match(Core& core, Economy& economy, Lobby& lobby) : core(core), economy(economy), lobby(lobby)
{
    lobby.connection.Listen(core.navigator, &Navigator::opened, [this, &navigator = core.navigator] {
        if (navigator.SceneName() != u"Game" && navigator.SceneName() != u"EndMatch")
            ForgetGames();
    });

    ScreenCatalog screens(core.navigator, "Match");
    screens.AddScene<MatchManager>("Game", "TableScene", *this);
    screens.AddPopup<ModeratoreMenu>("ModeratorPopup", core);
    screens.AddPopup<SpiaPanelManager>("CardListPopup", core.navigator);
    screens.AddPopup<MenuPLayerManager>("PlayerMenuPopup", core);

    screens.AddPopup<RisultatoManager>("ResultPopup", core);
    screens.AddPopup<Abbandono>("AbandonmentPopup", core);
    screens.AddPopup<RimborsoManager>("RefundPopup", core);

    screens.AddScene<FinePartitaManager>("EndMatch", "EndMatchScene", *this);
    screens.AddPopup<FineSessioneManager>("SessionEndPopup", core.navigator);
    screens.AddPopup<ScoreManager>("ScoreSheetPopup", *this);
    screens.AddPopup<DettaglioCarteMannager>("CardRecapPopup", *this);
}

SeatOfGame SeatOf(const PartitaFinita& game, Seat seat)
{
    const RoomPlayer& player = game.players.at(std::size_t(seat));
    const Giocatore& giocatore = game.partita[seat];
    return {.Seat = int(seat),
            .PlayFabId = player.userId,
            .Name = player.nickName,
            .Avatar = AvatarOf(player),
            .Ruolo = IsCompagni(giocatore.ruolo) ? giocatore.ruolo : TipoGiocatore::Avversario,
            .PuntiPresi = giocatore.punti,
            .Poste = Poste(game.partita, seat)};
}

void Match::Record(PartitaFinita game)
{
    GiocoSegnato& line = Segnati.emplace_back(GiocoSegnato{game.partita.chiamataAttuale, {}});
    line.seats.reserve(AllSeats.size());
    const GiocoSegnato* before = Segnati.size() > 1 ? &Segnati.end()[-2] : nullptr;
    for (const Seat seat : AllSeats) {
        SeatOfGame& recorded = line.seats.emplace_back(SeatOf(game, seat));
        if (!before)
            continue;
        // Each game's texts are new copies: a long session at one table keeps one of each player's instead.
        const SeatOfGame& earlier = before->seats.at(std::size_t(seat));
        for (const auto text : {&SeatOfGame::PlayFabId, &SeatOfGame::Name}) {
            if (recorded.*text == earlier.*text)
                recorded.*text = earlier.*text;
        }
        for (const auto text : {&AvatarImageUrl::Player, &AvatarImageUrl::Team}) {
            if (recorded.Avatar.*text == earlier.Avatar.*text)
                recorded.Avatar.*text = earlier.Avatar.*text;
        }
    }
    Ultima = std::move(game);
}

void Match::ForgetGames()
{
    Ultima.reset();
    Segnati.clear();
}

void Match::LeaveTable(ModalitaGioco modalita)
{
    if (modalita == ModalitaGioco::Torneo) {
        lobby.rooms.Disconnect();
        return core.navigator.LoadScene("VariantiTorneoZarn");
    }
    lobby.rooms.LeaveRoom();
    core.navigator.LoadScene(modalita == ModalitaGioco::TorneoTeam ? "VariantiTorneoTeam" : "Tavoli");
}

} // namespace zarn
