/*
 * Registers the screens of the table and of the end of a match, and turns finished games into the
 * lines of the score sheet. Record reads the seats through SeatOf, stores the people in
 * ScoredPlayers and leaves indices to them in Segnati, which SeatOfLine follows to rebuild a whole
 * seat. The two lists therefore live and die together, in ForgetGames, when the player moves to a
 * scene outside the match.
 */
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
    // Going back and forth between these two scenes keeps the sheet, so games played in a row add
    // up; another scene, such as the waiting room, empties it.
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
    GiocoSegnato& line = Segnati.emplace_back(GiocoSegnato{.chiamata = game.partita.chiamataAttuale});
    for (const Seat seat : AllSeats) {
        SeatOfGame played = SeatOf(game, seat);
        // The name and avatar are compared as well as the id, so a player who changes either gets
        // a new entry and the older lines still show him as he was.
        const auto same = [&played](const ScoredPlayer& player) {
            return player.PlayFabId == played.PlayFabId && player.Name == played.Name &&
                   player.Avatar.Custom == played.Avatar.Custom && player.Avatar.Player == played.Avatar.Player &&
                   player.Avatar.Team == played.Avatar.Team;
        };
        auto known = std::ranges::find_if(ScoredPlayers, same);
        if (known == ScoredPlayers.end()) {
            // The strings are moved out of `played`, so below this point just its role, points and
            // stakes may be read. The push can reallocate the vector, hence the new iterator.
            ScoredPlayers.push_back({std::move(played.PlayFabId), std::move(played.Name), std::move(played.Avatar)});
            known = ScoredPlayers.end() - 1;
        }
        // An index stays valid when ScoredPlayers grows, where a pointer would not. If a second
        // game has four of the first five players and a newcomer, the four reuse their indices and
        // the newcomer gets 5.
        line.seats.at(std::size_t(seat)) = {.player = std::uint16_t(known - ScoredPlayers.begin()),
                                            .Ruolo = played.Ruolo,
                                            .PuntiPresi = played.PuntiPresi,
                                            .Poste = played.Poste};
    }
    // Moved last, because SeatOf reads the game on each pass of the loop.
    Ultima = std::move(game);
}

SeatOfGame Match::SeatOfLine(const GiocoSegnato& game, Seat seat) const
{
    const SeatScore& score = game.seats.at(std::size_t(seat));
    const ScoredPlayer& player = ScoredPlayers.at(score.player);
    return {.Seat = int(seat),
            .PlayFabId = player.PlayFabId,
            .Name = player.Name,
            .Avatar = player.Avatar,
            .Ruolo = score.Ruolo,
            .PuntiPresi = score.PuntiPresi,
            .Poste = score.Poste};
}

void Match::ForgetGames()
{
    Ultima.reset();
    Segnati.clear();
    ScoredPlayers.clear();
}

void Match::LeaveTable(ModalitaGioco modalita)
{
    // The single tournament drops the whole connection, while the other modes leave just the room.
    if (modalita == ModalitaGioco::Torneo) {
        lobby.rooms.Disconnect();
        return core.navigator.LoadScene("VariantiTorneoZarn");
    }
    lobby.rooms.LeaveRoom();
    core.navigator.LoadScene(modalita == ModalitaGioco::TorneoTeam ? "VariantiTorneoTeam" : "Tavoli");
}

} // namespace zarn
