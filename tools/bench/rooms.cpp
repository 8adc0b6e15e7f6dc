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

#include <deque>
#include <sys/resource.h>

namespace zarn::tools {
namespace {

namespace wire = room_protocol;

constexpr int Tables = 200;
constexpr int Seats = 5;
constexpr int Connections = Tables * Seats;
/// For each seat, which makes five a second at a table.
constexpr double SecondsBetweenEvents = 1;
constexpr double SecondsBetweenDeviceSignIns = 0.05;
constexpr double MeasuredSeconds = 12;
constexpr double LongestRunSeconds = 38;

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
    Seat(Scheduler& clock, RoomConnector& connector, const QString& ticket, Tally& tally)
        : Owner(clock), tally_(tally), link_(connector.Open({}, *this))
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
        After(SecondsBetweenEvents, [this, until] { Play(until); });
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
    std::unique_ptr<MessageLink> link_;
    QString room_;
    int actor_ = 0;
    std::deque<Duration> awaited_;
};

/// All the connections come from loopback here, far more than from any household.
QString WithoutConnectionCap(const QString& data)
{
    json::value settings = ParseJson(DiskFiles(ShareFolder()).Read("config/server.json").value()).value();
    settings.as_object()["MaxConnectionsPerAddress"] = 0;
    if (!DiskFiles(data).Write("config/server.json", SerializeJson(settings)))
        throw std::runtime_error("cannot write the server's settings");
    return data;
}

class RoomsBench {
public:
    json::object Run()
    {
        SignUp();
        SitDown();

        const Duration end = clock_.Now() + ToDuration(MeasuredSeconds);
        SeededRandom random(1);
        for (Seat& seat : seats_)
            seat.After(SecondsBetweenEvents * random.Fraction(), [&seat, end] { seat.Play(end); });
        KeepSigningInByDevice();
        KeepSigningInByPassword();
        RunUntil([&] { return clock_.Now() >= end && tally_.delivered == Seats * tally_.raised; });

        return {{"connections", tally_.joined},
                {"echoP99Ms", Percentile(tally_.echoMs, 0.99)},
                {"serverResidentMiB", MemoryMiB(server_.ProcessId(), "VmHWM")},
                {"echoMedianMs", Percentile(tally_.echoMs, 0.5)},
                {"events", tally_.raised},
                {"deviceSignIns", deviceSignIns_},
                {"passwordSignIns", passwordSignIns_}};
    }

private:
    void RunUntil(const std::function<bool()>& condition)
    {
        owner_.After(LongestRunSeconds - ToSeconds(clock_.Now()), [this] { tally_.failure = "it took too long"; });
        while (tally_.failure.isEmpty() && !condition())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!tally_.failure.isEmpty())
            throw std::runtime_error(tally_.failure.toStdString());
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
        for (int phone = 0; phone < Connections; ++phone) {
            SignIn(LoginWithDevice{TitleId, QString::number(phone), true}, [&](const LoginReply& reply) {
                tickets_.append(reply.SessionTicket);
                anyPlayer = reply.Profile.PlayFabId;
            });
            RunUntil([&] { return tickets_.size() > phone - 4; });
        }
        RunUntil([&] { return tickets_.size() == Connections; });

        SecureRandom random;
        server::Passwords passwords(random, {}, server::PasswordCost::Real);
        server::Database db(data_.filePath("zarn.sqlite"));
        server::SetCredentials(db, anyPlayer, Username, passwords.HashNow(Password), {});
    }

    void SitDown()
    {
        const wire::Entrant entrant{"Giocatore", {{"PRONTO", true}}};
        for (const QString& ticket : tickets_) {
            const std::size_t number = seats_.size();
            Seat& seat = seats_.emplace_back(clock_, connector_, ticket, tally_);
            if (number < Tables)
                seat.Send(wire::Create{1, entrant, {.maxPlayers = Seats}});
            else
                seat.Send(wire::Join{1, entrant, seats_[number % Tables].RoomName(), {}});
            if (seats_.size() % 50 == 0)
                RunUntil([&] { return tally_.joined == std::ssize(seats_); });
        }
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

    EventLoopScheduler clock_;
    QTemporaryDir data_;
    test::ServerProcess server_{WithoutConnectionCap(data_.path())};
    NetworkHttp http_;
    GameBackend backend_{clock_, http_, server_.Url()};
    WebSocketConnector connector_{server_.Url()};
    Tally tally_;
    QStringList tickets_;
    std::deque<Seat> seats_;
    int deviceSignIns_ = 0;
    int passwordSignIns_ = 0;
    Owner owner_{clock_};
};

} // namespace

json::object MeasureRooms()
{
    RoomsBench bench;
    // Only now, so that the server has started with the limit that an operator's would have.
    if (rlimit files; getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    return bench.Run();
}

} // namespace zarn::tools
