/*
 * Carries one room client over a WebSocket. After the handshake a session is made, and a chain of
 * reads hands it what the client sends, while outgoing messages wait in a queue that one write at
 * a time empties. Pending reads and writes own the object, so it goes once the last of their
 * handlers has run. Closing the socket fails the pending read, and that failure ends the session.
 */
#include "server/net/room_socket.h"

#include "server/rooms/room_session.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>

namespace zarn::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;

/// For the last messages to be taken, once the service has closed the link.
constexpr std::chrono::seconds FarewellTime(2);

/// Lives as long as something is pending on its socket. A read always is, and its failure ends the session.
class RoomSocket final : public RoomPeer, public std::enable_shared_from_this<RoomSocket> {
public:
    RoomSocket(tcp::socket socket, std::shared_ptr<const void> slot)
        : stream_(std::move(socket)), farewell_(stream_.get_executor()), slot_(std::move(slot))
    {
        stream_.binary(true);
        stream_.auto_fragment(false);
        // A longer message fails the read, which ends the session.
        stream_.read_message_max(room_protocol::MaxClientMessageBytes);
    }

    void Accept(const beast::http::request<beast::http::string_body>& upgrade, RoomService& service)
    {
        stream_.async_accept(upgrade, [self = shared_from_this(), &service](beast::error_code error) {
            if (error)
                return;
            self->session_.emplace(service, *self);
            self->Read();
        });
    }

    void Send(const QByteArray& message) override
    {
        if (closing_)
            return;
        // Checked before the new message is added, so one message may take the backlog past the
        // limit; a Send that finds it still there drops the client.
        if (queuedBytes_ > MaxUnreadBytes)
            return Abort();
        queue_.push_back(message);
        queuedBytes_ += message.size();
        // The message being written stays at the front, so a larger size means that a write is
        // under way and its handler will reach this one.
        if (queue_.size() == 1)
            Write();
    }

    void Close() override
    {
        closing_ = true;
        farewell_.expires_after(FarewellTime);
        // Held weakly, so that the timer does not keep a finished connection and its slot alive.
        farewell_.async_wait([weak = weak_from_this()](beast::error_code) {
            if (const auto self = weak.lock())
                self->Abort();
        });
    }

private:
    void Read()
    {
        stream_.async_read(buffer_, [self = shared_from_this()](beast::error_code error, std::size_t size) {
            if (error) {
                self->Abort();
                return self->session_.reset();
            }
            // The session gets a view of the buffer, not a copy: the bytes hold only until the
            // clear below.
            self->session_->Receive(
                QByteArray::fromRawData(static_cast<const char*>(self->buffer_.cdata().data()), qsizetype(size)));
            self->buffer_.clear();
            self->Read();
        });
    }

    void Write()
    {
        // A deque's push_back leaves references to its elements valid, so Send may add messages
        // while these bytes are being written.
        const QByteArray& message = queue_.front();
        stream_.async_write(asio::buffer(message.constData(), std::size_t(message.size())),
                            [self = shared_from_this()](beast::error_code error, std::size_t) {
                                if (error)
                                    return self->Abort();
                                self->queuedBytes_ -= self->queue_.front().size();
                                self->queue_.pop_front();
                                if (!self->queue_.empty())
                                    self->Write();
                            });
    }

    void Abort()
    {
        closing_ = true;
        beast::error_code ignored;
        stream_.next_layer().close(ignored);
    }

    beast::websocket::stream<tcp::socket, false> stream_;
    asio::steady_timer farewell_;
    beast::flat_buffer buffer_;
    std::deque<QByteArray> queue_;
    qsizetype queuedBytes_ = 0;
    bool closing_ = false;
    std::shared_ptr<const void> slot_;
    // Empty until the handshake succeeds. Declared last, so it is destroyed before the stream and
    // queue that its peer uses.
    std::optional<RoomSession> session_;
};

} // namespace

void ServeRooms(tcp::socket socket, const beast::http::request<beast::http::string_body>& upgrade, RoomService& service,
                std::shared_ptr<const void> slot)
{
    std::make_shared<RoomSocket>(std::move(socket), std::move(slot))->Accept(upgrade, service);
}

} // namespace zarn::server
