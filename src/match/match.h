#pragma once

#include "economy/economy.h"
#include "lobby/lobby.h"
#include "rules/match/partita.h"

namespace zarn {

/// A game that has reached its result, as the end-of-match scene takes it over.
struct PartitaFinita {
    Partita partita;
    MatchRef ref;
    /// By seat.
    std::vector<RoomPlayer> players;
    Seat localSeat{};
    AbusoChatList chat;
};

/// A seat of a finished game.
struct SeatOfGame {
    int Seat = 0;
    QString PlayFabId;
    QString Name;
    AvatarImageUrl Avatar;
    /// Never None: whoever was not revealed is an opponent.
    TipoGiocatore Ruolo = TipoGiocatore::Avversario;
    int PuntiPresi = 0;
    /// The stakes that he won or lost.
    int Poste = 0;
};
BOOST_DESCRIBE_STRUCT(SeatOfGame, (), (Seat, PlayFabId, Name, Avatar, Ruolo, PuntiPresi, Poste))

SeatOfGame SeatOf(const PartitaFinita& game, Seat seat);

/// Who sat at a seat of a game on the score sheet.
struct ScoredPlayer {
    QString PlayFabId;
    QString Name;
    AvatarImageUrl Avatar;
};

/// What the score sheet keeps of a seat of a game: who sat there, among the table's players, and how he did.
struct SeatScore {
    std::uint16_t player = 0;
    TipoGiocatore Ruolo = TipoGiocatore::Avversario;
    int PuntiPresi = 0;
    int Poste = 0;
};

/// What the score sheet keeps of a game: its call and its seats.
struct GiocoSegnato {
    int chiamata = 0;
    std::array<SeatScore, SeatCount> seats{};
};

/// The long-lived objects of the five-player table.
struct Match {
    Match(Core& core, Economy& economy, Lobby& lobby);

    /// Leaves the room for the screen that a table of this mode is entered from.
    void LeaveTable(ModalitaGioco modalita);

    Core& core;
    Economy& economy;
    Lobby& lobby;

    // The deal passes round, and the games are numbered, from one table to the next.
    std::optional<Seat> DealerId;
    int IdMatch = 0;

    /// Keeps a game that has reached its result whole only until the next one does, and its line of the score sheet
    /// for the rest of the session: a long session at one table would otherwise hold every game's hands and players.
    void Record(PartitaFinita game);
    void ForgetGames();

    /// The last game played at this table, for the end-of-match scene and the card recap.
    std::optional<PartitaFinita> Ultima;
    /// The games played in a row at this table, oldest first.
    std::vector<GiocoSegnato> Segnati;
    /// Everyone who sat in one of them, once: a long session at one table has many games and few players.
    std::vector<ScoredPlayer> ScoredPlayers;
    /// A seat of one of them, whole.
    SeatOfGame SeatOfLine(const GiocoSegnato& game, Seat seat) const;
};

} // namespace zarn
