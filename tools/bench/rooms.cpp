#include "bench/measures.h"
#include "platform/base/files.h"
#include "platform/device/event_loop_scheduler.h"
#include "platform/net/game_backend.h"
#include "platform/net/network_http.h"
#include "platform/net/web_socket_connector.h"
#include "platform/rooms/protocol.h"
#include "server/backend/accounts.h"
#include "server/common/secrets.h"
#include "support/server/server_process.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <deque>
#include <sys/resource.h>

namespace zarn::tools {
namespace {

namespace wire = room_protocol;

constexpr int Seats = 5;
/// The usual figure, and a crowd that shows how far one server goes.
constexpr int Tables = 200;
constexpr int CrowdTables = 2000;
/// The seats of a thread.
constexpr int GroupTables = 200;
/// For each seat: five a second at a table, more than a game makes. The crowd's tables raise one a second, as a
/// brisk game does: five times as many would be 50,000 messages a second, and the server's one thread would spend its
/// time in the kernel's loopback.
constexpr double SecondsBetweenEvents = 1;
constexpr double CrowdSecondsBetweenEvents = 5;
constexpr double SecondsBetweenDeviceSignIns = 0.05;
constexpr double MeasuredSeconds = 12;
/// Beyond the measured seconds, for each thousand connections to sign up and sit down.
constexpr double LongestSetUpSecondsPerThousand = 8;

/// Ahead of the usual 0, as far as a nice value goes for the programs that developers build and test beside it.
constexpr int ServerNiceness = -10;

constexpr char TitleId[] = "ZARN";
constexpr char Username[] = "39333";
constexpr char Password[] = "segreto";

struct Tally {
    int joined = 0;
    int raised = 0;
    int delivered = 0;
    std::vector<double> echoMs;
    /// Empty while all is well.
    QString failure;
};

/// One connection, which plays a card at a steady pace and times its own copy's way back.
class Seat final : public Owner, private MessageLink::Listener {
public:
    Seat(Scheduler& clock, RoomConnector& connector, const QString& ticket, Tally& tally, double secondsBetweenEvents)
        : Owner(clock), tally_(tally), secondsBetweenEvents_(secondsBetweenEvents), link_(connector.Open({}, *this))
    {
        Send(wire::Hello{ticket, "bench", "1", "eu"});
        Ping();
    }

    void Send(const wire::ClientMessage& message) { link_->Send(wire::EncodeClientMessage(message)); }
    const QString& RoomName() const { return room_; }

    void Play(Duration until)
    {
        if (Clock().Now() >= until)
            return;
        const json::object card{{"NUMEROMANO", 3}, {"IDPLAYER", 2}, {"INDICEPOSIZIONEMAZZO", 17}};
        wire::Raise raise{20, card, Receivers::All, Caching::AddToRoomCache};
        raise.payload[EventCountKey] = tally_.raised++;
        awaited_.push_back(Clock().Now());
        Send(raise);
        After(secondsBetweenEvents_, [this, until] { Play(until); });
    }

private:
    void Ping()
    {
        Send(wire::Ping{});
        After(ToSeconds(wire::PingInterval), [this] { Ping(); });
    }

    void OnMessage(const QByteArray& text) override
    {
        const wire::ServiceMessage message = wire::DecodeServiceMessage(text).value_or(wire::Goodbye{});
        if (const auto* event = std::get_if<wire::Event>(&message)) {
            ++tally_.delivered;
            if (event->event.sender == actor_) {
                tally_.echoMs.push_back(1000 * ToSeconds(Clock().Now() - awaited_.at(0)));
                awaited_.pop_front();
            }
        } else if (const auto* joined = std::get_if<wire::Joined>(&message)) {
            actor_ = joined->actor;
            room_ = joined->room.name;
            ++tally_.joined;
        } else if (std::holds_alternative<wire::JoinRefused>(message) ||
                   std::holds_alternative<wire::Goodbye>(message)) {
            tally_.failure = "the server answered " + text;
        }
    }

    void OnClosed() override { tally_.failure = "a connection was lost"; }

    Tally& tally_;
    const double secondsBetweenEvents_;
    std::unique_ptr<MessageLink> link_;
    QString room_;
    int actor_ = 0;
    std::deque<Duration> awaited_;
};

/// All the connections and accounts come from loopback here, far more than from any household.
QString WithoutConnectionCap(const QString& data)
{
    json::value settings = ParseJson(DiskFiles(ShareFolder()).Read("config/server.json").value()).value();
    settings.as_object()["MaxConnectionsPerAddress"] = 0;
    settings.as_object()["MaxNewAccountsPerAddress"] = 0;
    if (!DiskFiles(data).Write("config/server.json", SerializeJson(settings)))
        throw std::runtime_error("cannot write the server's settings");
    return data;
}

/// The children of a process, such as the server's password helper.
std::vector<qint64> ChildrenOf(qint64 processId)
{
    QFile children(QString("/proc/%1/task/%1/children").arg(processId));
    std::vector<qint64> found;
    if (children.open(QIODevice::ReadOnly)) {
        for (const QByteArray& child : children.readAll().simplified().split(' ')) {
            if (const qint64 id = child.toLongLong(); id > 0)
                found.push_back(id);
        }
    }
    return found;
}

/// Runs the event loop until `condition` holds; throws when `failure` is set, or once `deadline` has passed.
void RunUntil(Scheduler& clock, QString& failure, Duration deadline, const std::function<bool()>& condition)
{
    Owner owner(clock);
    owner.After(ToSeconds(deadline - clock.Now()), [&] { failure = "it took too long"; });
    // Wakes the loop for conditions that other threads change.
    QTimer tick;
    tick.start(10);
    while (failure.isEmpty() && !condition())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!failure.isEmpty())
        throw std::runtime_error(failure.toStdString());
}

/// A thousand seats or fewer, on a thread of their own: Qt's event loop looks at every socket at each turn, and one
/// loop with ten thousand would be what is measured.
class SeatGroup {
public:
    SeatGroup(QUrl server, QStringList tickets, int tables, double secondsBetweenEvents, double longestSeconds)
        : server_(std::move(server)), tickets_(std::move(tickets)), tables_(tables),
          secondsBetweenEvents_(secondsBetweenEvents), longestSeconds_(longestSeconds),
          thread_(QThread::create([this] { Run(); }))
    {
        thread_->start();
    }

    ~SeatGroup()
    {
        sit_ = true;
        go_ = true;
        thread_->wait();
    }

    /// One group after another, as players arrive in the evening: ten thousand at once would overflow the server's
    /// queue of new connections.
    void SitDown() { sit_ = true; }
    bool Seated() const { return seated_; }
    void Go() { go_ = true; }
    /// Then the tally may be read.
    bool Done() const { return done_; }
    const Tally& Result() const { return tally_; }

private:
    void Run()
    {
        EventLoopScheduler clock;
        const Duration deadline = clock.Now() + ToDuration(longestSeconds_);
        try {
            WebSocketConnector connector(server_);
            std::deque<Seat> seats;
            RunUntil(clock, tally_.failure, deadline, [this] { return sit_.load(); });
            SitDown(clock, connector, seats, deadline);
            seated_ = true;
            RunUntil(clock, tally_.failure, deadline, [this] { return go_.load(); });

            const Duration end = clock.Now() + ToDuration(MeasuredSeconds);
            SeededRandom random(seats.size());
            for (Seat& seat : seats)
                seat.After(secondsBetweenEvents_ * random.Fraction(), [&seat, end] { seat.Play(end); });
            RunUntil(clock, tally_.failure, deadline,
                     [&] { return clock.Now() >= end && tally_.delivered == Seats * tally_.raised; });
        } catch (const std::exception& failure) {
            tally_.failure = failure.what();
        }
        done_ = true;
    }

    void SitDown(Scheduler& clock, RoomConnector& connector, std::deque<Seat>& seats, Duration deadline)
    {
        const wire::Entrant entrant{"Giocatore", {{"PRONTO", true}}};
        for (const QString& ticket : tickets_) {
            const std::size_t number = seats.size();
            Seat& seat = seats.emplace_back(clock, connector, ticket, tally_, secondsBetweenEvents_);
            if (std::cmp_less(number, tables_))
                seat.Send(wire::Create{1, entrant, {.maxPlayers = Seats}});
            else
                seat.Send(wire::Join{1, entrant, seats[number % std::size_t(tables_)].RoomName(), {}});
            if (seats.size() % 50 == 0)
                RunUntil(clock, tally_.failure, deadline, [&] { return tally_.joined == std::ssize(seats); });
        }
        RunUntil(clock, tally_.failure, deadline, [&] { return tally_.joined == std::ssize(seats); });
    }

    const QUrl server_;
    const QStringList tickets_;
    const int tables_;
    const double secondsBetweenEvents_;
    const double longestSeconds_;
    Tally tally_;
    std::atomic<bool> sit_ = false;
    std::atomic<bool> seated_ = false;
    std::atomic<bool> go_ = false;
    std::atomic<bool> done_ = false;
    std::unique_ptr<QThread> thread_;
};

class RoomsBench {
public:
    RoomsBench(int tables, double secondsBetweenEvents)
        : tables_(tables), connections_(tables * Seats), secondsBetweenEvents_(secondsBetweenEvents),
          longestSeconds_(MeasuredSeconds + LongestSetUpSecondsPerThousand * connections_ / 1000.0)
    {}

    json::object Run()
    {
        SignUp();
        std::deque<SeatGroup> groups;
        for (qsizetype first = 0; first < tickets_.size(); first += GroupTables * Seats)
            groups.emplace_back(server_.Url(), tickets_.mid(first, GroupTables * Seats),
                                std::min<int>(GroupTables, tables_), secondsBetweenEvents_,
                                longestSeconds_ - ToSeconds(clock_.Now()));
        const auto all = [&](bool (SeatGroup::*holds)() const) {
            for (const SeatGroup& group : groups) {
                if (group.Done() && !group.Result().failure.isEmpty())
                    tally_.failure = group.Result().failure;
            }
            return std::ranges::all_of(groups, holds);
        };
        for (SeatGroup& group : groups) {
            group.SitDown();
            RunUntil([&] { return group.Seated() || all(&SeatGroup::Seated); });
        }

        for (SeatGroup& group : groups)
            group.Go();
        KeepSigningInByDevice();
        KeepSigningInByPassword();
        RunUntil([&] { return all(&SeatGroup::Done); });
        for (const SeatGroup& group : groups) {
            const Tally& part = group.Result();
            tally_.joined += part.joined;
            tally_.raised += part.raised;
            tally_.echoMs.insert(tally_.echoMs.end(), part.echoMs.begin(), part.echoMs.end());
        }

        double helperMiB = 0;
        for (const qint64 child : ChildrenOf(server_.ProcessId()))
            helperMiB += MemoryMiB(child, "VmHWM");
        return {{"connections", tally_.joined},
                {"echoP99Ms", Percentile(tally_.echoMs, 0.99)},
                {"serverResidentMiB", MemoryMiB(server_.ProcessId(), "VmHWM")},
                {"helperResidentMiB", Rounded(helperMiB)},
                {"echoMedianMs", Percentile(tally_.echoMs, 0.5)},
                {"events", tally_.raised},
                {"deviceSignIns", deviceSignIns_},
                {"passwordSignIns", passwordSignIns_},
                {"serverFavoured", favoured_}};
    }

private:
    void RunUntil(const std::function<bool()>& condition)
    {
        zarn::tools::RunUntil(clock_, tally_.failure, ToDuration(longestSeconds_), condition);
    }

    template <class Request>
    void SignIn(const Request& request, std::function<void(const LoginReply&)> done)
    {
        backend_.Call(request).Then(&owner_, [this, done = std::move(done)](const BackendResult<LoginReply>& result) {
            if (result)
                done(*result);
            else
                tally_.failure = "a sign-in failed: " + ErrorReport(result.error);
        });
    }

    void SignUp()
    {
        QString anyPlayer;
        for (int phone = 0; phone < connections_; ++phone) {
            SignIn(LoginWithDevice{TitleId, QString::number(phone), true}, [&](const LoginReply& reply) {
                tickets_.append(reply.SessionTicket);
                anyPlayer = reply.Profile.PlayFabId;
            });
            RunUntil([&] { return tickets_.size() > phone - 4; });
        }
        RunUntil([&] { return tickets_.size() == connections_; });

        SecureRandom random;
        server::Passwords passwords(random, {}, server::PasswordCost::Real);
        server::Database db(data_.filePath("zarn.sqlite"));
        server::SetCredentials(db, anyPlayer, Username, passwords.HashNow(Password), {});
    }

    void KeepSigningInByDevice()
    {
        const QString phone = QString("newcomer %1").arg(clock_.Now().count());
        SignIn(LoginWithDevice{TitleId, phone, true}, [this](const LoginReply&) { ++deviceSignIns_; });
        owner_.After(SecondsBetweenDeviceSignIns, [this] { KeepSigningInByDevice(); });
    }

    void KeepSigningInByPassword()
    {
        SignIn(LoginWithPassword{TitleId, Username, Password}, [this](const LoginReply&) {
            ++passwordSignIns_;
            KeepSigningInByPassword();
        });
    }

    const int tables_;
    const int connections_;
    const double secondsBetweenEvents_;
    const double longestSeconds_;
    EventLoopScheduler clock_;
    QTemporaryDir data_;
    test::ServerProcess server_{WithoutConnectionCap(data_.path())};
    /// The server's loop goes ahead of every other program here, as on a host of its own. The benchmark's threads,
    /// which stand in for the players' phones, take three cores for the crowd, and when the machine was busy they took
    /// the loop's core from it whenever its messages woke them. Only root may raise it; elsewhere the figures say so.
    const bool favoured_ = setpriority(PRIO_PROCESS, id_t(server_.ProcessId()), ServerNiceness) == 0;
    NetworkHttp http_;
    GameBackend backend_{clock_, http_, server_.Url()};
    Tally tally_;
    QStringList tickets_;
    int deviceSignIns_ = 0;
    int passwordSignIns_ = 0;
    Owner owner_{clock_};
};

} // namespace

json::object MeasureRooms(const BenchOptions&)
{
    json::object figures = RoomsBench(Tables, SecondsBetweenEvents).Run();
    // Each of the crowd's connections takes a descriptor here too. Raised only now, so that the first server starts
    // with the limit that an operator's would have.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_max < rlim_t(2 * CrowdTables * Seats))
        throw std::runtime_error("the open-file limit is too low for the crowd; raise it with ulimit -Hn");
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    figures["crowd"] = RoomsBench(CrowdTables, CrowdSecondsBetweenEvents).Run();
    figures["referee"] = MeasureRefereeing();
    return figures;
}

} // namespace zarn::tools
