/*
 * Plays a conversation of up to four connections against a room service, and aborts when the
 * service sends a text that cannot be decoded. Run builds a new clock, random source, service,
 * peers and sessions for each input, so no state passes from one input to the next. The peers
 * write the name of the last room joined into one shared string, and Run puts that name into the
 * messages that follow.
 */
#include "server/rooms/room_session.h"
#include "tools/fuzz/kit/target.h"

namespace zarn::fuzz {
namespace {

namespace wire = room_protocol;

/// Takes what the service sends, all of which a client must be able to read.
struct Peer final : server::RoomPeer {
    // Run makes its peers as copies of one, so they all refer to the same string, which has to
    // outlive them.
    explicit Peer(QString& lastRoom) : lastRoom(lastRoom) {}

    void Send(const QByteArray& text) override
    {
        const auto message = wire::DecodeServiceMessage(text);
        if (!message)
            qFatal("The service sent what no client can read: %s", text.constData());
        if (const auto* joined = std::get_if<wire::Joined>(&*message))
            lastRoom = joined->room.name;
    }

    // Only notes the closing; Run replaces the session when the next line for this connection
    // comes.
    void Close() override { closed = true; }

    QString& lastRoom;
    bool closed = false;
};

/// Each line of an input is a digit that chooses a connection, and then a message, "drop" or "wait". ROOM stands for
/// the room last entered. A connection opens by itself, and the fourth is a second one of the first player.
class Rooms : public Target {
    static constexpr int Connections = 4;

    static QByteArray Line(int connection, const wire::ClientMessage& message)
    {
        // Run splits its input at line breaks, so an encoded message must not contain one.
        return QByteArray::number(connection) + wire::EncodeClientMessage(message) + '\n';
    }

    QByteArrayList Seeds() override
    {
        const json::object table{{"Variante", 2}, {"EventCount", 1}};
        const wire::Entrant entrant{"Anna", table};
        const RoomOptions options{.maxPlayers = 3, .playerTtl = 5000, .properties = table, .lobbyKeys = {"Variante"}};
        // The create has to come before the join, because ROOM has no name to stand for until a
        // peer has received a Joined.
        const QByteArray seated =
            Line(0, wire::Create{1, entrant, options}) + Line(1, wire::Join{1, entrant, "ROOM", ""});
        const QByteArray raise = Line(1, wire::Raise{12, table, Receivers::All, Caching::AddToRoomCache});
        return {
            seated + raise + raise + Line(2, wire::JoinRandom{1, entrant, {{{"Variante", 2}}, 3}, options}),
            seated + "0drop\n" + raise + "0wait\n" + Line(0, wire::Rejoin{2, entrant, "ROOM", 0}),
            seated + Line(3, wire::Rejoin{2, entrant, "ROOM", 0}) + Line(1, wire::Ping{}) + "0wait\n0wait\n0wait\n",
            Line(2, wire::JoinLobby{1}) + seated + Line(0, wire::ChangeRoom{true, false, 1000, table}),
            seated + raise + Line(0, wire::ClearCache{}) + Line(1, wire::SetPlayer{table}) + Line(0, wire::Leave{2}),
            seated + Line(2, wire::FindFriends{{"0", "7"}}) + Line(2, wire::AskPassword{"ROOM"}),
        };
    }

    void Run(const QByteArray& input) override
    {
        // The order of these locals matters: the sessions are declared last and so destroyed
        // first, while the service, the peers and the room name still exist.
        VirtualScheduler clock(StartTime());
        SeededRandom random(1);
        server::RoomService service(clock, random,
                                    {[](const QString& ticket) { return ticket; },
                                     [](const QString& id) { return PoteriPlayer{.Password = id == u"2"}; }});
        QString room;
        std::vector<Peer> peers(Connections, Peer(room));
        std::array<std::optional<server::RoomSession>, Connections> sessions;

        for (const QByteArray& line : input.split('\n')) {
            if (line.isEmpty())
                continue;
            // The digit '0' is byte 48 and 48 % 4 is 0, so '0' to '3' choose connections 0 to 3.
            // Other bytes are folded into the same range, as 'A', 65, into 1; the cast keeps a
            // byte above 127 from giving a negative index.
            const int connection = uchar(line.front()) % Connections;
            std::optional<server::RoomSession>& session = sessions[connection];
            QByteArray message = line.sliced(1);
            // The exchange stands first so that the flag is cleared even when there is no session.
            // A new session gets its Hello before the line's own message, and connection 3 says
            // "0" there, as connection 0 does.
            if (std::exchange(peers[connection].closed, false) || !session) {
                session.emplace(service, peers[connection]);
                session->Receive(wire::EncodeClientMessage(wire::Hello{QString::number(connection % 3)}));
            }
            if (message == "drop")
                session.reset();
            else if (message != "wait")
                session->Receive(message.replace("ROOM", room.toUtf8()));
            // Time moves on after each line, by 3 for a wait and by 0.1 otherwise, so that what
            // the service has scheduled can run between messages.
            clock.RunFor(ToDuration(message == "wait" ? 3 : 0.1));
        }
    }
};

} // namespace

std::unique_ptr<Target> MakeTarget()
{
    return std::make_unique<Rooms>();
}

} // namespace zarn::fuzz
