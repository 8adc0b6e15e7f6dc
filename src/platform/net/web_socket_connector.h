#pragma once

#include "platform/rooms/message_link.h"

#include <QObject>
#include <QUrl>

namespace zarn {

/// The room service's address. `server` is a whole address, or a host with an optional port that is reached as securely
/// as `standard`, the web server's; empty for that one.
QUrl RoomsAddress(const QUrl& standard, const QString& server);

/// Reaches the room service over WebSocket. It outlives its links.
class WebSocketConnector final : public RoomConnector {
public:
    /// `server` is the address of the web server, such as http://127.0.0.1:7440.
    explicit WebSocketConnector(QUrl server) : server_(std::move(server)) {}

    /// `server` is a whole address, or a host with an optional port that is reached as securely as the default one.
    std::unique_ptr<MessageLink> Open(const QString& server, MessageLink::Listener& listener) override;

private:
    QUrl server_;
    /// The parent of the sockets, which stay a little longer than their links in order to close in good order.
    QObject sockets_;
};

} // namespace zarn
