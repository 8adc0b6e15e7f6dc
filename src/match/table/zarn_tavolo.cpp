/*
 * Sets up the state that the match controllers share and ties room actors to seats. The seat list
 * is copied once, so a seat keeps its number when a player leaves.
 */
#include "match/table/zarn_tavolo.h"

namespace zarn {

// SeatOf searches players, so players must stay declared before me.
ZarnTavolo::ZarnTavolo(Owner* parent, Core& core, RoomClient& rooms)
    : Owner(parent), core(core), rooms(rooms), room(SettingsOf(rooms.CurrentRoom().properties)),
      players(rooms.CurrentRoom().players), me(SeatOf(rooms.LocalActor()).value_or(Seat{})),
      stream(this, rooms, core.platform.device)
{
    partita.variante = room.Variante;
    partita.opzioni = room.Impostazioni;
}

std::optional<Seat> ZarnTavolo::SeatOf(int actor) const
{
    // The index is the seat: with actors 4, 7 and 9, actor 7 has seat 1.
    const auto player = std::ranges::find(players, actor, &RoomPlayer::actor);
    return player == players.end() ? std::nullopt : std::optional(Seat(player - players.begin()));
}

const RoomPlayer& ZarnTavolo::PlayerAt(Seat seat) const
{
    const RoomPlayer& seated = players.at(std::size_t(seat));
    const RoomPlayer* present = rooms.CurrentRoom().Player(seated.actor);
    return present ? *present : seated;
}

std::vector<DeckSlot> ZarnTavolo::MyCards() const
{
    std::vector<DeckSlot> cards = partita[me].carte;
    // During the deal the cards keep the order in which the game lists them.
    if (partita.fase != Fase::Distribuzione)
        std::ranges::sort(cards, {}, [this](DeckSlot slot) { return partita[slot].IndiceOrdine(sortIndex); });
    return cards;
}

} // namespace zarn
