/*
 * Carries messages between a client's link and a room session through two queues, one for each
 * direction. Sending stamps a packet with its due time and posts a wake-up on the scheduler, and
 * delivery happens in that wake-up. The connector's pipes share one set of conditions, so a change
 * of delay, stall or filter applies to links that are already open. The Link belongs to the
 * client, while the Pipe is shared with the connector and can outlive it.
 */
#include "support/server/memory_room_connector.h"

#include "server/rooms/room_session.h"

#include <deque>

namespace zarn::test {

struct MemoryRoomConnector::Conditions {
    Scheduler& scheduler;
    std::function<server::RoomService&()> service;
    std::function<Duration()> delay = [] { return UsualDelay; };
    bool stalled = false;
    bool reachable = true;
    std::function<bool(const QByteArray&)> dropsFromDevice;
};

// Holds both ends of one connection: the client's listener and the service's session. Either can
// go first, so each delivery checks that its end is still there.
class MemoryRoomConnector::Pipe final : public server::RoomPeer, public std::enable_shared_from_this<Pipe> {
public:
    Pipe(std::shared_ptr<Conditions> conditions, MessageLink::Listener& listener)
        : conditions_(std::move(conditions)), listener_(&listener)
    {}

    void Open()
    {
        if (conditions_->reachable)
            session_.emplace(conditions_->service(), *this);
        else
            Close();
    }

    bool IsOver() const { return !listener_ && !session_; }

    void Send(const QByteArray& message) override
    {
        // Checked before the new message is added, so a single large message can pass the limit
        // and only the next one cuts the link. The cut closes the lane, which makes the Push below
        // do nothing.
        if (toClient_.bytes > MaxUnreadBytes)
            Cut();
        Push(toClient_, message);
    }

    void Close() override { Push(toClient_, std::nullopt); }

    void SendToService(const QByteArray& message)
    {
        if (!conditions_->dropsFromDevice || !conditions_->dropsFromDevice(message))
            Push(toService_, message);
    }

    void CloseFromClient()
    {
        // The listener may be destroyed after this, so messages still on their way to it are
        // discarded. The closing itself queues behind what the client sent before.
        listener_ = nullptr;
        Push(toService_, std::nullopt);
    }

    void Cut()
    {
        toClient_ = toService_ = {.closed = true};
        // Posted because Send can reach this from inside the session, and resetting the session
        // there would destroy it in the middle of its own call. It does not go through Deliver, so
        // a stall does not hold it back.
        conditions_->scheduler.Post(Duration::zero(), weak_from_this(), [this] {
            DeliverToService(std::nullopt);
            DeliverToClient(std::nullopt);
        });
    }

    void DropService()
    {
        // Reset at once and not in the posted work, because the service may be destroyed as soon
        // as this returns.
        session_.reset();
        Cut();
    }

    void Resume()
    {
        // Wake-ups that fired during a stall delivered nothing and are not repeated, so both lanes
        // need a new one.
        Wake(toService_, Duration::zero());
        Wake(toClient_, Duration::zero());
    }

private:
    /// A message, or the closing of the link.
    using Packet = std::optional<QByteArray>;

    struct Lane {
        std::deque<std::pair<Duration, Packet>> packets;
        qsizetype bytes = 0;
        bool closed = false;
    };

    void Push(Lane& lane, Packet packet)
    {
        if (lane.closed)
            return;
        // An empty packet is the closing, and nothing may queue behind it.
        lane.closed = !packet;
        lane.bytes += packet ? packet->size() : 0;
        const Duration delay = conditions_->delay();
        lane.packets.emplace_back(conditions_->scheduler.Now() + delay, std::move(packet));
        Wake(lane, delay);
    }

    void Wake(Lane& lane, Duration delay)
    {
        conditions_->scheduler.Post(delay, weak_from_this(), [this, &lane] { Deliver(lane); });
    }

    void Deliver(Lane& lane)
    {
        // Only the front packet is tested, which keeps the order when delays shrink. If one
        // message is sent at 0 ms with a delay of 10 and another at 1 ms with a delay of 2, the
        // wake-up at 3 ms finds the first not yet due, and the one at 10 ms delivers both. The
        // conditions are read again each round, as a handler may stall or cut the link.
        while (!conditions_->stalled && !lane.packets.empty() &&
               lane.packets.front().first <= conditions_->scheduler.Now()) {
            // Taken out of the queue before it is delivered, because the receiver may cut the link
            // and so replace the lane.
            const Packet packet = std::move(lane.packets.front().second);
            lane.packets.pop_front();
            lane.bytes -= packet ? packet->size() : 0;
            if (&lane == &toService_)
                DeliverToService(packet);
            else
                DeliverToClient(packet);
        }
    }

    void DeliverToService(const Packet& packet)
    {
        if (!packet)
            session_.reset();
        else if (session_)
            session_->Receive(*packet);
    }

    void DeliverToClient(const Packet& packet)
    {
        if (listener_ && packet)
            listener_->OnMessage(*packet);
        else if (listener_)
            std::exchange(listener_, nullptr)->OnClosed();
    }

    std::shared_ptr<Conditions> conditions_;
    MessageLink::Listener* listener_;
    Lane toService_;
    Lane toClient_;
    std::optional<server::RoomSession> session_;
};

class MemoryRoomConnector::Link final : public MessageLink {
public:
    explicit Link(std::shared_ptr<Pipe> pipe) : pipe_(std::move(pipe)) {}
    ~Link() override { pipe_->CloseFromClient(); }

    void Send(const QByteArray& message) override { pipe_->SendToService(message); }

private:
    std::shared_ptr<Pipe> pipe_;
};

MemoryRoomConnector::MemoryRoomConnector(Scheduler& scheduler, std::function<server::RoomService&()> service)
    : conditions_(std::make_shared<Conditions>(Conditions{scheduler, std::move(service)}))
{}

std::unique_ptr<MessageLink> MemoryRoomConnector::Open(const QString&, MessageLink::Listener& listener)
{
    // Finished pipes are removed only here, when the next link opens. One counts as finished when
    // both its listener and its session are gone.
    std::erase_if(pipes_, std::mem_fn(&Pipe::IsOver));
    const auto& pipe = pipes_.emplace_back(std::make_shared<Pipe>(conditions_, listener));
    pipe->Open();
    return std::make_unique<Link>(pipe);
}

void MemoryRoomConnector::SetDelay(std::function<Duration()> delay)
{
    conditions_->delay = std::move(delay);
}

void MemoryRoomConnector::SetDelay(Duration delay)
{
    SetDelay([delay] { return delay; });
}

void MemoryRoomConnector::DropFromDevice(std::function<bool(const QByteArray&)> drops)
{
    conditions_->dropsFromDevice = std::move(drops);
}

void MemoryRoomConnector::SetStalled(bool stalled)
{
    conditions_->stalled = stalled;
    // Needed when a stall ends; when one begins, the wake-ups find the lanes stalled and deliver
    // nothing.
    for (const auto& pipe : pipes_)
        pipe->Resume();
}

void MemoryRoomConnector::Cut()
{
    for (const auto& pipe : pipes_)
        pipe->Cut();
}

void MemoryRoomConnector::DropService()
{
    for (const auto& pipe : pipes_)
        pipe->DropService();
}

void MemoryRoomConnector::SetReachable(bool reachable)
{
    conditions_->reachable = reachable;
}

} // namespace zarn::test
