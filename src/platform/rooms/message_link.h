#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace zarn {

/// The client's end of a reliable, ordered stream of messages. Destroying it closes it, after what was sent.
class MessageLink {
public:
    /// It is never called from inside a call to the link or its connector, nor once the link is destroyed.
    class Listener {
    public:
        virtual void OnMessage(const QByteArray& message) = 0;
        /// The link could not be opened, broke, or was closed by the other end. Nothing follows.
        virtual void OnClosed() = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~MessageLink() = default;

    /// A message sent while the link is still opening waits for it.
    virtual void Send(const QByteArray& message) = 0;
};

/// The way to the room service.
class RoomConnector {
public:
    virtual ~RoomConnector() = default;

    /// An empty `server` stands for the one that the app was started with.
    virtual std::unique_ptr<MessageLink> Open(const QString& server, MessageLink::Listener& listener) = 0;
};

} // namespace zarn
