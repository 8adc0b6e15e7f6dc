#include "match/stream/event_stream.h"

namespace zarn {
namespace {

constexpr double PauseWithoutEffect = 1;

} // namespace

EventStream::EventStream(Owner* parent, RoomClient& rooms, const Device& device)
    : Owner(parent), rooms_(rooms), device_(device), actor_(rooms.LocalActor())
{
    Listen(rooms, &RoomClient::EventReceived, &EventStream::Receive);
}

void EventStream::InOrder(std::function<void()> work)
{
    Enqueue([work = std::move(work)] {
        work();
        return 0.0;
    });
}

void EventStream::Stop()
{
    stopped_ = true;
    pump_.Stop();
    dispatch_.Stop();
}

void EventStream::Send(MatchEvent code, json::object payload)
{
    payload[EventCountKey] = eventCount_;
    eventiDaInviare_.push_back({code, eventCount_++, std::move(payload)});
    if (!pump_.IsRunning() && !stopped_)
        pump_ = Pump();
}

void EventStream::Receive(const RoomEvent& event)
{
    const auto count = Decode<int>(event.payload, EventCountKey);
    // Only what the room keeps reaches every client, also one whose link was down at the time.
    if (event.code < int(MatchEvent::StartChackeEvent) || !count || !event.cached)
        return;
    // A sender numbers his events from 0 and raises the next only once the last has come back to him, so anything but
    // his next number is a repeat or a forgery. Had a forged number ahead of his counted, a client that heard it would
    // refuse the sender's later events and another that began to listen after it would not.
    const auto last = eventi_.find(event.sender);
    if (*count != (last == eventi_.end() ? 0 : last->second + 1))
        return;
    eventi_[event.sender] = *count;

    if (event.Is(MatchEvent::StartChackeEvent))
        return;
    const auto handling = effects_.find(event.code);
    if (handling == effects_.end())
        return Enqueue([] { return PauseWithoutEffect; });
    Enqueue([this, event, &handling = handling->second] {
        if (!handling.effect(event))
            return 0.0;
        emit applied(event);
        return handling.pauseSeconds;
    });
}

void EventStream::Enqueue(std::function<double()> work)
{
    if (stopped_)
        return;
    listaEventi_.push_back(std::move(work));
    if (!dispatch_.IsRunning())
        dispatch_ = Dispatch();
}

bool EventStream::HasComeBack(const Outgoing& event) const
{
    const auto highest = eventi_.find(actor_);
    return highest != eventi_.end() && highest->second >= event.count;
}

Step EventStream::Pump()
{
    while (!eventiDaInviare_.empty()) {
        const Outgoing& head = eventiDaInviare_.front();
        if (HasComeBack(head))
            eventiDaInviare_.pop_front();
        else if (device_.InternetReachability() != Reachability::NotReachable)
            rooms_.RaiseEvent(head.code, head.payload, Receivers::All, Caching::AddToRoomCache);
        co_await NextFrame();
    }
}

Step EventStream::Dispatch()
{
    co_await EndOfFrame();
    while (!listaEventi_.empty()) {
        const std::function<double()> next = std::move(listaEventi_.front());
        listaEventi_.pop_front();
        // Even an event that asks for no pause holds the dispatcher until the next frame: one event a frame at most.
        const double pause = next();
        co_await (pause > 0 ? Seconds(pause) : NextFrame());
    }
}

} // namespace zarn
