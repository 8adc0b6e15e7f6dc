/*
 * Works out the room service's address and opens WebSocket links to it. A link starts in Opening,
 * holds back what is sent until the socket connects, and reports its end to the listener once. The
 * link owns the receiver of the socket's signals, while the socket belongs to the connector and
 * can outlive the link.
 */
#include "platform/net/web_socket_connector.h"

#include "platform/rooms/protocol.h"

#include <QDir>
#include <QWebSocket>

namespace zarn {
namespace {

class WebSocketLink final : public MessageLink {
public:
    WebSocketLink(const QUrl& url, Listener& listener, QObject* parent) : listener_(listener), socket_(new QWebSocket)
    {
        socket_->setParent(parent);
        // Queued, because the socket also signals from inside the calls that are made to it.
        const auto on = [this](auto signal, auto slot) {
            // With receiver_ as the context, slots still queued when the link is destroyed are
            // dropped with it and cannot reach a dead link or listener.
            QObject::connect(socket_, signal, &receiver_, std::move(slot), Qt::QueuedConnection);
        };
        on(&QWebSocket::connected, [this] { OnOpened(); });
        on(&QWebSocket::binaryMessageReceived, [this](const QByteArray& message) { OnMessage(message); });
        on(&QWebSocket::disconnected, [this] { OnClosed(); });
        on(qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), [this] { OnClosed(); });
        socket_->open(url);
    }

    ~WebSocketLink() override
    {
        if (state_ == State::Open)
            socket_->close();
        // Deletion is left to the event loop, so the socket still exists after close() has begun
        // the closing handshake.
        socket_->deleteLater();
    }

    void Send(const QByteArray& message) override
    {
        if (state_ == State::Opening)
            waiting_.push_back(message);
        else if (state_ == State::Open)
            socket_->sendBinaryMessage(message);
    }

private:
    enum class State { Opening, Open, Closed };

    void OnOpened()
    {
        // The state must change first, or Send would put the waiting messages back into the list
        // instead of on the wire.
        state_ = State::Open;
        for (const QByteArray& message : std::exchange(waiting_, {}))
            Send(message);
    }

    void OnMessage(const QByteArray& message)
    {
        // A message still queued behind the closing is dropped, since nothing may follow OnClosed.
        if (state_ == State::Open)
            listener_.OnMessage(message);
    }

    void OnClosed()
    {
        // One failure can raise both error and disconnected; the exchange lets only the first of
        // them through.
        if (std::exchange(state_, State::Closed) != State::Closed)
            listener_.OnClosed();
    }

    Listener& listener_;
    QWebSocket* socket_;
    QObject receiver_;
    State state_ = State::Opening;
    std::vector<QByteArray> waiting_;
};

} // namespace

QUrl RoomsAddress(const QUrl& standard, const QString& server)
{
    QUrl url = standard;
    // A bare host borrows the standard's scheme, so it ends up as wss under https and as ws under
    // http. A whole address keeps its own.
    if (!server.isEmpty())
        url = server.contains(u"://") ? QUrl(server) : QUrl(standard.scheme() + "://" + server);
    url.setScheme(url.scheme() == u"https" || url.scheme() == u"wss" ? "wss" : "ws");
    // Joining can double a slash: /game/ gives /game//rooms, which is cleaned to /game/rooms. An
    // empty path gives /rooms.
    url.setPath(QDir::cleanPath(url.path() + room_protocol::Path));
    return url;
}

std::unique_ptr<MessageLink> WebSocketConnector::Open(const QString& server, MessageLink::Listener& listener)
{
    return std::make_unique<WebSocketLink>(RoomsAddress(server_, server), listener, &sockets_);
}

} // namespace zarn
