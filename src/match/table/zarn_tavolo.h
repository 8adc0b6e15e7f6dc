#pragma once

#include "core/core.h"
#include "match/stream/event_stream.h"
#include "rules/match/partita.h"

namespace zarn {

/// What the controllers of one match scene share: the game, who sits where, and the way to the other clients.
class ZarnTavolo : public Owner {
    Q_OBJECT

public:
    ZarnTavolo(Owner* parent, Core& core, RoomClient& rooms);

    std::optional<Seat> SeatOf(int actor) const;
    /// As the room has him now, or as he sat down if he has left.
    const RoomPlayer& PlayerAt(Seat seat) const;
    /// Every client draws itself at position 0.
    int PositionOf(Seat seat) const { return (int(seat) - int(me) + SeatCount) % SeatCount; }

    /// The local player's cards, in the order in which he holds them.
    std::vector<DeckSlot> MyCards() const;
    double TurnTimer() const { return core.title.DefaultServer.TurnTimer; }

    template <class Event>
    void Send(const Event& event)
    {
        stream.SendEventoWithCache(event);
    }

    Core& core;
    RoomClient& rooms;
    const ZarnRoomProperty room;
    /// By seat, as they sat down.
    const std::vector<RoomPlayer> players;
    const Seat me;

    EventStream stream;
    Partita partita;
    /// Which suit the local hand starts with.
    int sortIndex = 0;

signals:
    void changed();
    /// The caller has let the time for his choice run out.
    void tempoScaduto();
};

} // namespace zarn
