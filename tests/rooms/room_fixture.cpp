/*
 * Lets the same room tests run over two links: one in memory on a virtual clock, and one through
 * WebSockets to a real server process. RoomFixture picks the rig by the test parameter and creates
 * guests, each a RoomClient that connects through a Tap of its own. The Tap sits between the
 * client and the real link, records what arrives and can mute, cut or inject, while the Guest
 * turns the client's signals into short notes. TryJoin shows the usual order: empty the notes,
 * act, let everything settle, read the notes.
 */
#include "room_fixture.h"

#include "platform/device/event_loop_scheduler.h"
#include "platform/net/web_socket_connector.h"
#include "server/backend/player_data.h"
#include "support/server/memory_room_connector.h"
#include "support/server/server_process.h"
#include "support/server/test_server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>

namespace zarn::test {

using namespace std::chrono_literals;

class RoomRig {
public:
    // Virtual time on the memory rig, real time on the socket rig, where a condition that never
    // holds costs the full 20 seconds.
    static constexpr auto Patience = 20s;

    virtual ~RoomRig() = default;

    virtual Scheduler& Clock() = 0;
    virtual RoomConnector& Connector() = 0;
    virtual server::Services& Backend() = 0;
    virtual bool Until(const std::function<bool()>& condition) = 0;
    virtual void StopReading() = 0;
};

namespace {

// The overrides are private in both rigs, so a rig is used through RoomRig only.
class MemoryRig final : public RoomRig {
    Scheduler& Clock() override { return clock_; }
    RoomConnector& Connector() override { return connector_; }
    server::Services& Backend() override { return server_.Get(); }
    bool Until(const std::function<bool()>& condition) override { return clock_.RunUntil(condition, Patience); }
    // Whatever is sent in one moment is all answered before any answer is read.
    void StopReading() override {}

    // The order of these members matters: the server is built on the clock, and the connector on
    // the clock and the server's rooms.
    VirtualScheduler clock_{QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC)};
    TestServer server_{clock_, 1};
    MemoryRoomConnector connector_{clock_, server_.Get().rooms};
};

/// The real program. Accounts are made by a second backend on the same database.
class SocketRig final : public RoomRig {
    Scheduler& Clock() override { return clock_; }
    RoomConnector& Connector() override { return connector_; }
    server::Services& Backend() override { return backend_; }

    bool Until(const std::function<bool()>& condition) override
    {
        // The condition is asked before the deadline, so one that already holds returns true
        // without handling any event.
        for (const QDeadlineTimer deadline(Patience); !condition(); QThread::usleep(200)) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents();
            // processEvents leaves deferred deletions alone, so without this line objects passed
            // to deleteLater would pile up during the wait.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return true;
    }

    void StopReading() override
    {
        // What is waiting to go out is handled first. The sleep then blocks this thread, so
        // nothing is read for two seconds while the server process carries on.
        QCoreApplication::processEvents();
        QThread::sleep(2);
    }

    // The process, the outbox and the backend all use this folder. Declared first, it is destroyed
    // last, after they have let go of it.
    QTemporaryDir data_;
    ServerProcess process_{data_.path()};
    EventLoopScheduler clock_;
    SecureRandom random_;
    server::FolderOutbox outbox_{data_.filePath("outbox"), clock_};
    server::Services backend_{clock_, random_, {QDir(data_.path()), outbox_}};
    WebSocketConnector connector_{process_.Url()};
};

} // namespace

// Faces both ways: the client sees it as its MessageLink, and the real link sees it as its
// Listener.
class Tap::Link final : public MessageLink, private MessageLink::Listener {
public:
    Link(RoomConnector& connector, const QString& server, MessageLink::Listener& listener,
         std::vector<QByteArray>& heard)
        : listener_(listener), heard_(heard), real_(connector.Open(server, *this))
    {}

    void Send(const QByteArray& message) override
    {
        // A muted link drops messages in both directions but keeps the real link open, so the
        // other side meets silence rather than a close.
        if (!muted_)
            real_->Send(message);
    }

    void Mute() { muted_ = true; }

    void Cut()
    {
        // Muting first holds back a close that the real link might report while it is destroyed,
        // so the client hears of it only through the call below.
        Mute();
        real_.reset();
        listener_.OnClosed();
    }

private:
    void OnMessage(const QByteArray& message) override
    {
        if (muted_)
            return;
        // Recorded before it is passed on, so heard already holds the message when the client
        // reacts to it.
        heard_.push_back(message);
        listener_.OnMessage(message);
    }

    void OnClosed() override
    {
        if (!muted_)
            listener_.OnClosed();
    }

    // Both references stand before real_, so they are bound by the time Open is given this object
    // as its listener.
    MessageLink::Listener& listener_;
    std::vector<QByteArray>& heard_;
    std::unique_ptr<MessageLink> real_;
    bool muted_ = false;
};

std::unique_ptr<MessageLink> Tap::Open(const QString& server, MessageLink::Listener& listener)
{
    auto link = std::make_unique<Link>(real_, server, listener, heard);
    // The caller owns the link and the Tap keeps a plain pointer to the latest one. Inject, Mute
    // and Cut therefore need a link that was opened and still exists, and after a reconnection
    // they act on the new one.
    link_ = link.get();
    return link;
}

void Tap::Inject(const QByteArray& message)
{
    // Bypasses the RoomClient, so a test can send bytes the client itself would not produce. A
    // muted link drops them too.
    link_->Send(message);
}

void Tap::Mute()
{
    link_->Mute();
}

void Tap::Cut()
{
    link_->Cut();
}

// The base class is initialised before the member tap, so *ownTap is read before the pointer is
// moved. The Tap itself stays where it is on the heap.
Guest::Guest(Scheduler& scheduler, std::unique_ptr<Tap> ownTap) : RoomClient(scheduler, *ownTap), tap(std::move(ownTap))
{
    // An inactive Anna who leaves is noted as "left Anna (inactive)".
    const auto notePlayer = [this](auto signal, const QString& what) {
        Listen(*this, signal, [this, what](const RoomPlayer& player) {
            notes << what + ' ' + player.nickName + (player.inactive ? " (inactive)" : "");
        });
    };
    notePlayer(&RoomClient::PlayerEntered, "entered");
    notePlayer(&RoomClient::PlayerLeft, "left");
    notePlayer(&RoomClient::PlayerPropertiesChanged, "changed");
    notePlayer(&RoomClient::MasterClientSwitched, "master");
    for (const auto failed :
         {&RoomClient::CreateRoomFailed, &RoomClient::JoinRoomFailed, &RoomClient::JoinRandomFailed})
        Listen(*this, failed, [this](JoinFailure failure) { notes << NameOf(failure); });
    Listen(*this, &RoomClient::JoinedRoom, [this] { notes << "joined"; });
    Listen(*this, &RoomClient::Disconnected, [this](DisconnectCause cause) { notes << NameOf(cause); });
    Listen(*this, &RoomClient::PasswordRevealed, [this](const QString&, const QString& text) { notes << text; });
    // Connect is enough to bring a guest into the lobby, after a reconnection as well.
    Listen(*this, &RoomClient::ConnectedToMaster, [this] { JoinLobby(); });
    Listen(*this, &RoomClient::EventReceived, [this](const RoomEvent& event) {
        events.push_back(event);
        notes << QString("event %1").arg(event.code);
    });
    // The signal carries changes only. Each is stored under its room's name and the removed ones
    // are then erased, so listed stays the current list of rooms.
    Listen(*this, &RoomClient::RoomListUpdated, [this](const std::vector<RoomInfo>& changes) {
        for (const RoomInfo& room : changes)
            listed[room.name] = room;
        std::erase_if(listed, [](const auto& entry) { return entry.second.removed; });
    });
}

RoomFixture::RoomFixture()
{
    if (GetParam() == LinkKind::Memory)
        rig_ = std::make_unique<MemoryRig>();
    else
        rig_ = std::make_unique<SocketRig>();
}

// Deleting the rig through its unique_ptr needs the complete RoomRig, which is defined above in
// this source.
RoomFixture::~RoomFixture() = default;

Guest& RoomFixture::InLobby(const QString& name, const PoteriPlayer& powers, const QString& version)
{
    // The login goes straight to the backend, not through the link under test. The device is named
    // after the guest, so the same name signs in with the same device.
    const HttpRequest login{"POST",
                            QUrl(QString("http://zarn.test") + BackendPath + LoginWithDevice::Operation),
                            {},
                            ToJson(LoginWithDevice{"ZARN", "device of " + name, true}).toUtf8()};
    const LoginReply reply = FromJson<LoginReply>(rig_->Backend().Handle(login).Peek()->body).value();
    // The powers are stored before the guest connects, so they are in the database when its ticket
    // is used.
    server::WriteUserData(rig_->Backend().db, reply.Profile.PlayFabId, UserDataKey::Poteri, ToJson(powers));

    // The vector holds pointers, so references returned earlier stay valid as more guests are
    // added.
    Guest& guest =
        *guests_.emplace_back(std::make_unique<Guest>(rig_->Clock(), std::make_unique<Tap>(rig_->Connector())));
    guest.id = reply.Profile.PlayFabId;
    guest.SetNickName(name);
    guest.Connect({.ticket = reply.SessionTicket, .appId = "app", .appVersion = version});
    EXPECT_TRUE(Until([&] { return guest.InLobby(); }));
    return guest;
}

void RoomFixture::Befriend(const Guest& player, const Guest& watcher, bool visible)
{
    // One direction only; a friendship both ways takes a second call with the two swapped.
    rig_->Backend().db.Run("INSERT INTO friendships (player, friend, visible) VALUES (?, ?, ?)", player.id, watcher.id,
                           visible);
}

server::Services& RoomFixture::Backend()
{
    return rig_->Backend();
}

Guest& RoomFixture::Host(const QString& name, const RoomOptions& options)
{
    Guest& host = InLobby(name);
    host.CreateRoom(options);
    EXPECT_TRUE(Until([&] { return host.InRoom(); }));
    ForgetNotes();
    return host;
}

Guest& RoomFixture::Seated(const QString& name, const Guest& host)
{
    Guest& guest = InLobby(name);
    // The notes must be exactly this one word, so a failure or any additional event fails the
    // check.
    EXPECT_EQ(TryJoin(guest, host.CurrentRoom().name), "joined");
    ForgetNotes();
    return guest;
}

QString RoomFixture::TryJoin(Guest& guest, const QString& room, const QString& password)
{
    // Earlier notes are thrown away, so the returned text tells only what happened from this
    // attempt on.
    guest.Take();
    EXPECT_TRUE(guest.JoinRoom(room, password));
    Settle();
    return guest.Take().join(", ");
}

RoomOptions Table(int playerTtl)
{
    return TableOptions({.Variante = VarianteGioco::Classica, .Modalita = ModalitaGioco::Starter}, "tavolo", playerTtl);
}

bool RoomFixture::Until(const std::function<bool()>& condition)
{
    return rig_->Until(condition);
}

void RoomFixture::Settle()
{
    // A first round trip of everybody pushes through what they sent, and a second one what that caused.
    for (int round = 0; round < 2; ++round) {
        for (const auto& guest : guests_) {
            bool answered = false;
            const QObject listener;
            // The connection ends with listener at the close of each pass, so a late answer cannot
            // write to an answered that is gone. A guest who is no longer connected gets no answer
            // and counts as done.
            QObject::connect(guest.get(), &RoomClient::FriendListUpdated, &listener, [&] { answered = true; });
            guest->FindFriends({});
            EXPECT_TRUE(Until([&] { return answered || !guest->IsConnected(); }));
        }
    }
}

void RoomFixture::ForgetNotes()
{
    for (const auto& guest : guests_)
        guest->Take();
}

void RoomFixture::StopReading()
{
    rig_->StopReading();
}

} // namespace zarn::test
