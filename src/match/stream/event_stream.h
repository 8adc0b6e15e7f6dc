#pragma once

#include "core/records/room_model.h"
#include "platform/base/step.h"
#include "platform/device/device.h"
#include "platform/rooms/room_client.h"

#include <deque>
#include <optional>

namespace zarn {

/// Carries a game's events so that every client applies each once and all in the same order.
///
/// An event is a record whose fields are the payload's keys and whose `Code` is its MatchEvent. It is numbered, and
/// raised again every frame until its own copy has come back, and kept in the room's cache; an event that the room does
/// not keep is not the stream's. Arrivals are applied one at a time, with a pause after
/// each; one whose payload is not whole, or that its effect refuses, is dropped without a pause.
class EventStream : public Owner {
    Q_OBJECT

public:
    EventStream(Owner* parent, RoomClient& rooms, const Device& device);

    /// `effect(event, payload)` checks the sender and the values, and answers whether it applied the event.
    template <class Event, class Effect>
    void On(double pauseSeconds, Effect effect)
    {
        effects_[int(Event::Code)] = {pauseSeconds, [effect = std::move(effect)](const RoomEvent& event) {
                                          const auto payload = DecodeWhole<Event>(event.payload);
                                          return payload && effect(event, *payload);
                                      }};
    }

    template <class Event>
    void SendEventoWithCache(const Event& event)
    {
        Send(Event::Code, WriteJson(event).as_object());
    }

    /// Runs `work` after the events that have arrived so far, so that it too has one place in every client's order.
    void InOrder(std::function<void()> work);

    /// The game is over: nothing more is sent or applied.
    void Stop();

    /// The number of the last event taken from a sender; the next must carry the one after it.
    std::optional<int> LastTaken(int actor) const
    {
        const auto last = eventi_.find(actor);
        return last == eventi_.end() ? std::nullopt : std::optional(last->second);
    }

signals:
    void applied(const zarn::RoomEvent& event);

private:
    struct Handling {
        double pauseSeconds = 0;
        std::function<bool(const RoomEvent&)> effect;
    };
    struct Outgoing {
        MatchEvent code;
        int count = 0;
        json::object payload;
    };

    void Send(MatchEvent code, json::object payload);
    void Receive(const RoomEvent& event);
    void Enqueue(std::function<double()> work);
    bool HasComeBack(const Outgoing& event) const;
    Step Pump();
    Step Dispatch();

    RoomClient& rooms_;
    const Device& device_;
    const int actor_;
    std::map<int, Handling> effects_;

    int eventCount_ = 0;
    std::deque<Outgoing> eventiDaInviare_;
    /// By actor, the last count accepted.
    std::map<int, int> eventi_;
    /// Each answers the pause that follows it.
    std::deque<std::function<double()>> listaEventi_;
    Step pump_;
    Step dispatch_;
    bool stopped_ = false;
};

} // namespace zarn
