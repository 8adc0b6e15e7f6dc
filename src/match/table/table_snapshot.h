#pragma once

// The table as the local player sees it. It is worked out only when a view asks, and holds no card that he may not see.

#include "lobby/waiting_room/room_chat.h"
#include "match/table/salvagente_manager.h"
#include "match/table/turn_manager.h"

namespace zarn {

/// Where a card is. Hands other than the local one, and the piles, are not drawn: a card fades as it gets there.
enum class CardPlace { Away, Dealer, Hand, OtherHand, Monte, Trick, Pile };
BOOST_DESCRIBE_ENUM(CardPlace, Away, Dealer, Hand, OtherHand, Monte, Trick, Pile)

struct CardOnTable {
    CardPlace Place = CardPlace::Away;
    /// The screen position of the seat that the place belongs to.
    int Position = 0;
    /// Its turn within the hand, the kitty or the trick.
    int Index = 0;
    /// 0 while it lies face down.
    int Id = 0;
    bool Playable = false;
    /// A trump in the local hand.
    bool Briscola = false;
    bool Winning = false;
    /// 1 for the first trump that beat a trump in this trick, 2 for the second; else 0.
    int Ammazzata = 0;
};
BOOST_DESCRIBE_STRUCT(CardOnTable, (), (Place, Position, Index, Id, Playable, Briscola, Winning, Ammazzata))

struct SeatOnTable {
    QString PlayFabId;
    QString Name;
    QString TeamName;
    AvatarImageUrl Avatar;
    bool Premium = false;
    bool Inactive = false;
    bool Acting = false;
    bool Dealer = false;
    bool Salvagente = false;
    TipoGiocatore Ruolo = TipoGiocatore::None;
    QString Asta;
    QColor ColoreAsta;
    bool Passo = false;
    /// 0 where the table hides the points.
    int Punti = 0;
    QString Balloon;
};
BOOST_DESCRIBE_STRUCT(SeatOnTable, (),
                      (PlayFabId, Name, TeamName, Avatar, Premium, Inactive, Acting, Dealer, Salvagente, Ruolo, Asta,
                       ColoreAsta, Passo, Punti, Balloon))

struct TableSnapshot {
    ZarnRoomProperty Room;
    zarn::Fase Fase = Fase::Attesa;
    /// From 1; 0 before the first trick.
    int Mano = 0;
    /// The highest bid or the call; empty before the first bid.
    QString Chiamata;
    /// What the call multiplies the stake by.
    int Moltiplicatore = 1;
    int CartaChiamata = 0;
    int CardsInHand = 0;
    bool InAttesaDelChiamante = false;
    /// By screen position.
    std::vector<SeatOnTable> Seats;
    /// By deck slot.
    std::vector<CardOnTable> Cards;
};
BOOST_DESCRIBE_STRUCT(TableSnapshot, (),
                      (Room, Fase, Mano, Chiamata, Moltiplicatore, CartaChiamata, CardsInHand, InAttesaDelChiamante,
                       Seats, Cards))

struct TableSources {
    const ZarnTavolo& tavolo;
    const TurnManager& turn;
    const SalvagenteManager& salvagente;
    const ChatBalloons& balloons;
    int dealt = 0;
    bool anonymous = false;
    bool showsPasses = false;
};

TableSnapshot SnapshotOf(const TableSources& sources);

} // namespace zarn
