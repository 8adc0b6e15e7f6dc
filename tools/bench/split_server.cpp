/*
 * Runs a test server in a child process and lets clients in this process reach it over a socket
 * pair, with virtual clocks on both sides kept in step. Client calls gather frames in outbox_;
 * LockstepClock::RunUntil decides when Sync sends them with the current time. The child, in
 * ServeSplitClients, brings its clock to that time, handles the frames and answers with its own
 * frames and the time of its next task. Sync posts those answers as tasks on the client's clock.
 * The sides take turns: the child writes only after a Sync or Memory frame, so neither blocks
 * writing while the other does.
 */
#include "bench/split_server.h"

#include "bench/measures.h"
#include "server/rooms/room_session.h"
#include "support/server/memory_room_connector.h"
#include "support/server/test_server.h"

#include <QCoreApplication>
#include <QDataStream>
#include <sqlite3.h>

#include <csignal>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zarn::tools {
namespace {

using std::chrono::milliseconds;

/// Where both clocks start, as the tests' world does.
const QDateTime Start(QDate(2026, 6, 10), QTime(12, 0), Qt::UTC);
/// Each way, as on the in-memory links.
constexpr Duration RoomDelay = test::MemoryRoomConnector::UsualDelay;

// The position gives the value in the frame. Both ends run the same executable, so they agree on
// it.
enum class Kind : quint8 {
    // From the clients.
    Request,
    Open,
    Send,
    Close,
    SetBalance,
    SetUserData,
    // Carries the client's time and ends a batch; the frames before it are handled at that time.
    Sync,
    // Answered at once with Measured, outside the batches.
    Memory,
    // From the server.
    Reply,
    Deliver,
    Closed,
    // Ends the answer to a Sync, with the time of the server's next task or -1 for none.
    Synced,
    Measured,
};

// The count goes first, so that the reader knows where the headers end and the body begins.
QDataStream& operator<<(QDataStream& out, const std::map<QByteArray, QByteArray>& headers)
{
    out << quint32(headers.size());
    for (const auto& [name, value] : headers)
        out << name << value;
    return out;
}

QDataStream& operator>>(QDataStream& in, std::map<QByteArray, QByteArray>& headers)
{
    quint32 count = 0;
    in >> count;
    // The status check ends the loop when the data runs out, whatever count the frame claims.
    for (quint32 header = 0; header < count && in.status() == QDataStream::Ok; ++header) {
        QByteArray name;
        QByteArray value;
        in >> name >> value;
        headers[name] = value;
    }
    return in;
}

/// One frame: its length, then its kind and fields.
template <class... Fields>
QByteArray FrameOf(Kind kind, const Fields&... fields)
{
    QByteArray frame;
    QDataStream out(&frame, QIODevice::WriteOnly);
    // A placeholder for the length, which is known only once the fields are written. Nothing in a
    // frame names the types of its fields, so a reader must extract the same types in the same
    // order.
    out << quint32(0) << quint8(kind);
    ((out << fields), ...);
    const quint32 length = quint32(frame.size()) - sizeof(quint32);
    // The length is copied in the machine's own byte order, and ReadFrame takes it back the same
    // way. It leaves out its own four bytes: an Open frame with its quint32 id takes 9 bytes and
    // says 5.
    std::memcpy(frame.data(), &length, sizeof length);
    return frame;
}

void WriteAll(int socket, const QByteArray& bytes)
{
    for (qsizetype written = 0; written < bytes.size();) {
        // A stream socket may take only part of the bytes, so the loop goes on from what was
        // written. A signal that interrupts the call is no failure.
        const ssize_t now = ::write(socket, bytes.data() + written, std::size_t(bytes.size() - written));
        if (now < 0 && errno == EINTR)
            continue;
        if (now <= 0)
            throw std::runtime_error("the link between the clients and the server broke");
        written += now;
    }
}

/// False at the end of the stream.
bool ReadAll(int socket, char* into, std::size_t size)
{
    for (std::size_t read = 0; read < size;) {
        const ssize_t now = ::read(socket, into + read, size - read);
        if (now < 0 && errno == EINTR)
            continue;
        // A read error counts as the end of the stream too.
        if (now <= 0)
            return false;
        read += std::size_t(now);
    }
    return true;
}

/// Empty at the end of the stream.
std::optional<QByteArray> ReadFrame(int socket)
{
    // Far more than a room's message or a reply of the server.
    constexpr quint32 LongestFrame = 64 << 20;
    quint32 length = 0;
    if (!ReadAll(socket, reinterpret_cast<char*>(&length), sizeof length))
        return std::nullopt;
    // Checked before the frame is allocated, so a wrong length cannot ask for gigabytes.
    if (length > LongestFrame)
        throw std::runtime_error("a frame longer than any message");
    QByteArray frame(qsizetype(length), Qt::Uninitialized);
    if (!ReadAll(socket, frame.data(), length))
        return std::nullopt;
    return frame;
}

} // namespace

// The clients' clock. Its time moves only inside RunUntil, straight from one due task to the next,
// so no real time is spent waiting.
class LockstepClock final : public Scheduler {
public:
    explicit LockstepClock(SplitServer& server) : server_(server) {}

    Duration Now() const override { return now_; }
    QDateTime WallClock() const override { return Start.addMSecs(std::chrono::floor<milliseconds>(now_).count()); }

    bool RunUntil(const std::function<bool()>& condition, Duration limit)
    {
        const Duration end = now_ + limit;
        while (!condition()) {
            // The server is contacted only when there are frames for it or a task of its own has
            // come due. In between its clock lags behind, which changes nothing, as it has nothing
            // to do.
            if (!server_.outbox_.isEmpty() || (server_.serverDue_ && *server_.serverDue_ <= now_))
                server_.Sync();
            std::optional<Duration> due = NextDue();
            // The earlier of the two sides sets the next moment. With a client task due at 30 and
            // a server task at 20, time moves to 20 and the next turn syncs; the client's task
            // waits, since the server's answer may come before it.
            if (server_.serverDue_ && (!due || *server_.serverDue_ < *due))
                due = server_.serverDue_;
            // A task due exactly at the end still runs. With nothing left by then, the whole limit
            // passes and the condition has not been met.
            if (!due || *due > end) {
                now_ = end;
                return false;
            }
            // A task may be overdue, and time must not run backwards.
            now_ = std::max(now_, *due);
            RunNextDueBy(now_);
        }
        return true;
    }

private:
    // RunUntil asks for the next due task at each turn, so it needs no wake-up.
    void WakeAt(Duration) override {}

    SplitServer& server_;
    Duration now_{};
};

// What the client's end of a connection shares with the messages on their way to it. The listener
// is null once the end is destroyed or has been told of the closing.
struct SplitServer::Link {
    MessageLink::Listener* listener;
};

class SplitServer::Connection final : public RoomConnector {
public:
    explicit Connection(SplitServer& server) : server_(server) {}

    std::unique_ptr<MessageLink> Open(const QString&, MessageLink::Listener& listener) override
    {
        // Requests draw on the same counter, so an id belongs to one request or one connection.
        const quint32 id = server_.nextId_++;
        auto link = std::make_shared<Link>(Link{&listener});
        server_.links_[id] = link;
        // Open joins the outbox at once, while Send and Close wait for RoomDelay, so the server
        // knows the connection before its first message.
        server_.outbox_ += FrameOf(Kind::Open, id);
        return std::make_unique<End>(server_, id, std::move(link));
    }

private:
    /// Messages reach the server as late as through an in-memory link, and the closing after them.
    class End final : public MessageLink {
    public:
        End(SplitServer& server, quint32 id, std::shared_ptr<Link> link)
            : server_(server), id_(id), link_(std::move(link))
        {}

        ~End() override
        {
            // A delivery that still runs after this finds no listener, and later frames for this
            // id find no link.
            link_->listener = nullptr;
            server_.links_.erase(id_);
            Post(FrameOf(Kind::Close, id_));
        }

        void Send(const QByteArray& message) override { Post(FrameOf(Kind::Send, id_, message)); }

    private:
        void Post(QByteArray frame)
        {
            // The task holds the server and the frame, not this End: the Close is posted from the
            // destructor, and End is gone when it runs.
            server_.clock_->Post(RoomDelay, server_.alive_,
                                 [&server = server_, frame = std::move(frame)] { server.outbox_ += frame; });
        }

        SplitServer& server_;
        const quint32 id_;
        const std::shared_ptr<Link> link_;
    };

    SplitServer& server_;
};

SplitServer::SplitServer() : clock_(std::make_unique<LockstepClock>(*this))
{
    // Both ends close on exec. The child keeps only the copy that dup2 puts on its standard input,
    // so closing the parent's end is enough to give it the end of the stream.
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("no socket for the server's process");
    socket_ = ends[0];
    const int serverEnd = ends[1];
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.setStandardInputFile(QProcess::nullDevice());
    // The child goes through main as well, which prints a JSON line when it ends; that must not
    // mix with the parent's figures.
    process_.setStandardOutputFile(QProcess::nullDevice());
    // Its standard input is the socket; and a benchmark that crashes leaves no server behind.
    process_.setChildProcessModifier([serverEnd] {
        ::dup2(serverEnd, STDIN_FILENO);
        // The signal comes when the thread that started the child ends, so that thread has to live
        // as long as the SplitServer.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    // The argument selects ServeSplitClients in main's table.
    process_.start(QCoreApplication::applicationFilePath(), {"client-server"});
    ::close(serverEnd);
    // A constructor that throws gets no destructor call, so the socket is closed here.
    if (!process_.waitForStarted()) {
        ::close(socket_);
        throw std::runtime_error("the server's process did not start: " + process_.errorString().toStdString());
    }
}

SplitServer::~SplitServer()
{
    // It ends when its input does; if it does not, it is killed.
    ::close(socket_);
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished();
    }
}

Scheduler& SplitServer::Clock()
{
    return *clock_;
}

bool SplitServer::RunUntil(const std::function<bool()>& condition, Duration limit)
{
    return clock_->RunUntil(condition, limit);
}

// Only queues the request. The future cannot resolve until RunUntil has synced and then run the
// task that carries the reply.
Future<HttpResponse> SplitServer::Handle(const HttpRequest& request)
{
    const quint32 id = nextId_++;
    outbox_ += FrameOf(Kind::Request, id, request.method, request.url, request.headers, request.body);
    return replies_[id];
}

std::unique_ptr<RoomConnector> SplitServer::Connector()
{
    return std::make_unique<Connection>(*this);
}

// Goes through the outbox like a request, so a balance set before a call to Handle is in place
// when the server handles that request.
void SplitServer::SetBalance(const QString& playerId, const QString& code, int amount)
{
    outbox_ += FrameOf(Kind::SetBalance, playerId, code, qint32(amount));
}

void SplitServer::SetUserData(const QString& playerId, const QString& key, const QString& value)
{
    outbox_ += FrameOf(Kind::SetUserData, playerId, key, value);
}

ServerMemory SplitServer::Memory()
{
    // Goes past the outbox: frames still queued there stay queued, and the figures do not reflect
    // them.
    Write(FrameOf(Kind::Memory));
    QDataStream in(Read());
    quint8 kind = 0;
    ServerMemory memory;
    in >> kind >> memory.residentMiB >> memory.databaseMiB;
    if (Kind(kind) != Kind::Measured)
        throw std::runtime_error("the server's process did not say its memory");
    return memory;
}

void SplitServer::Write(const QByteArray& frame)
{
    WriteAll(socket_, frame);
}

QByteArray SplitServer::Read()
{
    auto frame = ReadFrame(socket_);
    if (!frame)
        throw std::runtime_error("the server's process ended");
    return *std::move(frame);
}

void SplitServer::Sync()
{
    // The outbox is emptied as it is sent, and the Sync frame comes last because it sets the
    // server to work on what precedes it.
    Write(std::exchange(outbox_, {}) + FrameOf(Kind::Sync, qint64(clock_->Now().count())));
    for (;;) {
        const QByteArray frame = Read();
        QDataStream in(frame);
        quint8 kind = 0;
        quint32 id = 0;
        in >> kind;
        switch (Kind(kind)) {
        case Kind::Reply: {
            HttpResponse response;
            in >> id >> response.status >> response.body >> response.contentType >> response.transportError;
            // Taking the entry out means that a second reply to the same id is an error as well.
            const auto reply = replies_.extract(id);
            if (!reply)
                throw std::runtime_error("the server answered a request never made");
            // Never inside the loop that reads the answers.
            clock_->Post(Duration::zero(), alive_, [reply = reply.mapped(), response] { reply.Resolve(response); });
            break;
        }
        case Kind::Deliver:
        case Kind::Closed: {
            QByteArray message;
            in >> id;
            if (Kind(kind) == Kind::Deliver)
                in >> message;
            const auto found = links_.find(id);
            // The client has dropped this connection while the server was still sending, so the
            // message is discarded.
            if (found == links_.end())
                break;
            const std::shared_ptr<Link>& link = found->second;
            // The delay for the way back is added here; the way out had its own in End::Post, so
            // an exchange takes at least two delays.
            clock_->Post(RoomDelay, link, [link = link.get(), closed = Kind(kind) == Kind::Closed, message] {
                if (!link->listener)
                    return;
                // The listener is cleared before it is told, so it may destroy its connection in
                // the call, and nothing is delivered after the closing.
                if (closed)
                    std::exchange(link->listener, nullptr)->OnClosed();
                else
                    link->listener->OnMessage(message);
            });
            break;
        }
        case Kind::Synced: {
            qint64 due = -1;
            in >> due;
            serverDue_ = due < 0 ? std::nullopt : std::optional(Duration(due));
            return;
        }
        default:
            throw std::runtime_error("the server's process sent a frame of no known kind");
        }
    }
}

json::object ServeSplitClients(const BenchOptions&)
{
    constexpr int Socket = STDIN_FILENO;
    struct stat input {};
    // Started by hand, with a terminal or a file as its input, it stops here instead of reading
    // that as frames.
    if (::fstat(Socket, &input) != 0 || !S_ISSOCK(input.st_mode))
        throw std::runtime_error("client-server is started by client-scenes, with a socket for its input");
    // Starts at the same moment as the clients' clock, so the times in Sync frames mean the same
    // on both sides.
    VirtualScheduler clock(Start);
    test::TestServer server(clock, 1);
    const Owner owner(clock);
    QByteArray outbox;

    // The server's end of one connection: what the session sends becomes frames that leave with
    // the answer to the current Sync.
    class Peer final : public server::RoomPeer {
    public:
        Peer(quint32 id, QByteArray& outbox) : id_(id), outbox_(outbox) {}

        void Send(const QByteArray& message) override { outbox_ += FrameOf(Kind::Deliver, id_, message); }
        void Close() override { outbox_ += FrameOf(Kind::Closed, id_); }

        std::optional<server::RoomSession> session;

    private:
        const quint32 id_;
        QByteArray& outbox_;
    };
    std::map<quint32, std::unique_ptr<Peer>> peers;

    // What the clients sent at one moment waits for that moment on this clock.
    std::vector<QByteArray> waiting;
    // Runs only while a Sync is answered, once the clock stands at the clients' time.
    const auto handle = [&](const QByteArray& frame) {
        QDataStream in(frame);
        quint8 kind = 0;
        quint32 id = 0;
        in >> kind;
        switch (Kind(kind)) {
        case Kind::Request: {
            HttpRequest request;
            in >> id >> request.method >> request.url >> request.headers >> request.body;
            server.Handle(request).Then(&owner, [&outbox, id](const HttpResponse& response) {
                outbox += FrameOf(Kind::Reply, id, response.status, response.body, response.contentType,
                                  response.transportError);
            });
            break;
        }
        case Kind::Open: {
            in >> id;
            // The session is given a reference to its peer, so the peer exists first, and on the
            // heap, where its address stays the same.
            auto& peer = peers[id] = std::make_unique<Peer>(id, outbox);
            peer->session.emplace(server.Get().rooms, *peer);
            break;
        }
        case Kind::Send: {
            QByteArray message;
            in >> id >> message;
            // A message for a connection that is no longer known is ignored.
            if (const auto peer = peers.find(id); peer != peers.end())
                peer->second->session->Receive(message);
            break;
        }
        case Kind::Close:
            in >> id;
            if (const auto peer = peers.find(id); peer != peers.end()) {
                // The session ends while its peer is still whole, so it can still send or close
                // through it on the way out.
                peer->second->session.reset();
                peers.erase(peer);
            }
            break;
        case Kind::SetBalance: {
            QString player;
            QString code;
            qint32 amount = 0;
            in >> player >> code >> amount;
            server.SetBalance(player, code, amount);
            break;
        }
        case Kind::SetUserData: {
            QString player;
            QString key;
            QString value;
            in >> player >> key >> value;
            server.SetUserData(player, key, value);
            break;
        }
        default:
            throw std::runtime_error("the clients sent a frame of no known kind");
        }
    };

    while (const auto frame = ReadFrame(Socket)) {
        QDataStream in(*frame);
        quint8 kind = 0;
        in >> kind;
        if (Kind(kind) == Kind::Memory) {
            WriteAll(Socket, FrameOf(Kind::Measured, MemoryMiB(QCoreApplication::applicationPid(), "VmRSS"),
                                     double(sqlite3_memory_used()) / (1 << 20)));
        } else if (Kind(kind) == Kind::Sync) {
            qint64 now = 0;
            in >> now;
            // Server tasks due up to the clients' time run first, before the frames sent at that
            // time are handled.
            clock.RunFor(Duration(now) - clock.Now());
            for (const QByteArray& input : std::exchange(waiting, {}))
                handle(input);
            // Runs what the handling left due at this same moment, so its results go out with this
            // answer and not a later one.
            clock.RunFor(Duration::zero());
            const auto due = clock.NextDue();
            WriteAll(Socket, std::exchange(outbox, {}) + FrameOf(Kind::Synced, qint64(due ? due->count() : -1)));
        } else {
            // Kept unread until the Sync that says at what time it was sent.
            waiting.push_back(*frame);
        }
    }
    // Reached when the clients close their end of the socket, which is how SplitServer's
    // destructor stops this process.
    return {};
}

} // namespace zarn::tools
