#pragma once

#include "core/records/room_model.h"
#include "platform/rooms/room_client.h"
#include "server/services.h"
#include "support/printers.h"

namespace zarn::test {

/// A room service, and the clock and the links by which it is reached.
class RoomRig;

/// Lies between a client and its links, whatever their kind, and misbehaves on request.
class Tap final : public RoomConnector {
public:
    explicit Tap(RoomConnector& real) : real_(real) {}

    std::unique_ptr<MessageLink> Open(const QString& server, MessageLink::Listener& listener) override;

    void Inject(const QByteArray& message);
    /// The present link loses everything from now on, and neither end is told.
    void Mute();
    void Cut();

    /// Every message that the service sent through this tap, as it came.
    std::vector<QByteArray> heard;

private:
    class Link;

    RoomConnector& real_;
    Link* link_ = nullptr;
};

/// A client that notes what it is told.
struct Guest : RoomClient {
    Guest(Scheduler& scheduler, std::unique_ptr<Tap> tap);

    /// The notes since the last call.
    QStringList Take() { return std::exchange(notes, {}); }

    std::shared_ptr<Tap> tap;
    QString id;
    QStringList notes;
    std::vector<RoomEvent> events;
    std::map<QString, RoomInfo> listed;
};

RoomOptions Table(int playerTtl = 60000);

enum class LinkKind { Memory, Sockets };
BOOST_DESCRIBE_ENUM(LinkKind, Memory, Sockets)

class RoomFixture : public testing::TestWithParam<LinkKind> {
protected:
    RoomFixture();
    ~RoomFixture() override;

    /// A new connection of the player of that name, whose account is made the first time.
    Guest& InLobby(const QString& name, const PoteriPlayer& powers = {}, const QString& version = "1");
    Guest& Host(const QString& name, const RoomOptions& options = Table());
    Guest& Seated(const QString& name, const Guest& host);
    /// Makes `watcher` a friend of the player's, who shows himself to him or not.
    void Befriend(const Guest& player, const Guest& watcher, bool visible = true);
    /// The game backend on the service's own database.
    server::Services& Backend();
    /// Asks to join, and answers what the guest was told.
    QString TryJoin(Guest& guest, const QString& room, const QString& password = {});

    [[nodiscard]] bool Until(const std::function<bool()>& condition);
    /// Returns when the service has handled all that was sent, and everybody has been told.
    void Settle();
    void ForgetNotes();
    /// Lets the service work for a moment in which no client reads.
    void StopReading();

private:
    std::unique_ptr<RoomRig> rig_;
    std::vector<std::unique_ptr<Guest>> guests_;
};

} // namespace zarn::test
