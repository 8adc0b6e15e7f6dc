#pragma once

#include <QByteArray>

namespace zarn::server {

/// The service's end of a link to one client. Neither call may come back into the service before it returns.
class RoomPeer {
public:
    /// A link gives up on a client that lets more than this pile up.
    static constexpr qsizetype MaxUnreadBytes = 4 * 1024 * 1024;

    virtual void Send(const QByteArray& message) = 0;
    /// Closes the link after what was sent.
    virtual void Close() = 0;

protected:
    ~RoomPeer() = default;
};

} // namespace zarn::server
