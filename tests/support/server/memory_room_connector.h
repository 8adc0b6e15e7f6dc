#pragma once

#include "platform/rooms/message_link.h"
#include "server/rooms/room_service.h"

namespace zarn::test {

/// One device's way to the real room service, in memory and on the virtual clock. Messages keep their order and never
/// arrive inside the call that sends them.
class MemoryRoomConnector final : public RoomConnector {
public:
    static constexpr Duration UsualDelay = std::chrono::milliseconds(2);

    MemoryRoomConnector(Scheduler& scheduler, server::RoomService& service)
        : MemoryRoomConnector(scheduler, [&service]() -> server::RoomService& { return service; })
    {}
    /// Each link goes to the service that `service` answers as it opens, so that a restarted server is reached.
    MemoryRoomConnector(Scheduler& scheduler, std::function<server::RoomService&()> service);

    std::unique_ptr<MessageLink> Open(const QString& server, MessageLink::Listener& listener) override;

    /// How long each message takes from now on, in either direction; asked anew for every message.
    void SetDelay(std::function<Duration()> delay);
    void SetDelay(Duration delay);
    /// While stalled, nothing gets through and neither end is told. Afterwards everything that was held up arrives.
    void SetStalled(bool stalled);
    /// Breaks the open links. What is on its way is lost, and both ends notice at once.
    void Cut();
    /// Drops the service's end of every link at once, as a crash of the server does, so that the service can go;
    /// the device notices afterwards.
    void DropService();
    /// While unreachable, no new link opens.
    void SetReachable(bool reachable);
    /// Messages from the device for which `drops` holds never reach the service, as if a changed client never sent
    /// them.
    void DropFromDevice(std::function<bool(const QByteArray&)> drops);

private:
    struct Conditions;
    class Pipe;
    class Link;

    std::shared_ptr<Conditions> conditions_;
    /// A pipe stays after its link until the service has had the last of it.
    std::vector<std::shared_ptr<Pipe>> pipes_;
};

} // namespace zarn::test
