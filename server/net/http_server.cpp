/*
 * Accepts connections and answers the HTTP requests on each in turn, or hands the socket to the
 * room service for a WebSocket. A connection goes from Read through Answer to Write, then back to
 * Read or, when it is to end, to a half-close and Drain. Each pending step holds a shared pointer
 * to the connection, which goes away, with its hold on the slot, once no step is left.
 */
#include "server/net/http_server.h"

#include "platform/rooms/protocol.h"
#include "server/common/connection_slots.h"
#include "server/net/room_socket.h"
#include "server/services.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

namespace zarn::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using namespace std::chrono_literals;

using Request = http::request<http::string_body>;

/// For a whole request to arrive, counted from the last response, and for a response to be taken.
constexpr auto TransferTime = 120s;
// Covers the whole drain, because Drain does not renew it: a peer that keeps sending is cut off
// when it runs out.
constexpr auto DrainTime = 5s;
constexpr std::size_t DrainChunk = 64 * 1024;
constexpr auto AcceptRetryTime = 100ms;

QByteArray BytesOf(beast::string_view text)
{
    return {text.data(), qsizetype(text.size())};
}

/// Empty when the Host header and the target do not make an address.
std::optional<HttpRequest> Translate(const Request& message)
{
    // Names are stored in lower case, which the lookups below rely on. When a header comes twice,
    // the later value replaces the earlier.
    HttpRequest request{.method = BytesOf(message.method_string()), .body = BytesOf(message.body())};
    for (const auto& header : message)
        request.headers[BytesOf(header.name_string()).toLower()] = BytesOf(header.value());

    // Behind a proxy that ends TLS, the addresses handed to the client must be secure too.
    const QByteArray scheme = HeaderOf(request, "x-forwarded-proto") == "https" ? "https://" : "http://";
    const QByteArray host = HeaderOf(request, "host");
    const QByteArray target = BytesOf(message.target());
    request.url = QUrl::fromEncoded(scheme + host + target, QUrl::StrictMode);
    // A slash in the host would shift the border between host and path: "a/b" with the target "/c"
    // would read as host "a" and path "/b/c".
    const bool valid = request.url.isValid() && !request.url.host().isEmpty() && !host.contains('/');
    // Without the leading slash, the start of the target would run into the host. This also turns
    // down "*" and targets written as full addresses.
    return valid && target.startsWith('/') ? std::optional(std::move(request)) : std::nullopt;
}

/// Reads one request after another from a socket, and lives as long as something is pending on it.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    // `services` is kept by reference and must outlive the connection. Read must be called on an
    // object already owned by a shared pointer, so the constructor cannot start it.
    Connection(tcp::socket socket, Services& services, std::shared_ptr<const void> slot)
        : stream_(std::move(socket)), services_(services), slot_(std::move(slot))
    {}

    void Read()
    {
        // A parser serves one message, so each request gets a new one. The buffer stays, as it may
        // already hold the start of the next request.
        parser_.emplace();
        parser_->body_limit(MaxBodySize);
        stream_.expires_after(TransferTime);
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
    }

private:
    void OnRead(beast::error_code error)
    {
        // Any code of Beast's HTTP category will do here; bad_target is just a way to get at it.
        // The category also holds body_limit, which has its own answer, and end_of_stream, which
        // means that the peer closed between requests. After a timeout or a network error nothing
        // is written, and the connection ends.
        const bool malformed = error.category() == make_error_code(http::error::bad_target).category();
        if (!error)
            Answer(parser_->release());
        else if (error == http::error::body_limit)
            Write({413, "RICHIESTA TROPPO GRANDE"}, false);
        else if (malformed && error != http::error::end_of_stream)
            Write({400, "RICHIESTA HTTP NON VALIDA"}, false);
    }

    void Answer(const Request& message)
    {
        // The target must match exactly, so the same path with a query is handled as plain HTTP.
        // The socket and the slot leave together, and this connection then ends with nothing
        // pending on it.
        if (message.target() == room_protocol::Path && beast::websocket::is_upgrade(message))
            return ServeRooms(stream_.release_socket(), message, services_.rooms, std::move(slot_));
        auto request = Translate(message);
        if (!request)
            return Write({400, "INDIRIZZO NON VALIDO"}, false);
        // Takes the error in place of an exception when the peer has already left; the request is
        // handled all the same.
        beast::error_code gone;
        request->peer =
            AddressGroup(QString::fromStdString(stream_.socket().remote_endpoint(gone).address().to_string()))
                .toLatin1();
        // The client of a HEAD request does not read the body, and would take it for the next response.
        const bool keepAlive = message.keep_alive() && message.method() != http::verb::head;
        // The response may come after this method has returned and `message` is gone, so the
        // continuation takes along the flag worked out above. No read is pending meanwhile, which
        // keeps responses in the order of their requests.
        services_.Handle(*request).Then(
            &services_,
            [self = shared_from_this(), keepAlive](const HttpResponse& response) { self->Write(response, keepAlive); });
    }

    void Write(const HttpResponse& response, bool keepAlive)
    {
        // Starts afresh so that no field of the previous response remains. The response is a
        // member because the write refers to it until it completes.
        response_ = {};
        response_.result(unsigned(response.status));
        response_.set(http::field::content_type, response.contentType.toStdString());
        response_.set("X-Content-Type-Options", "nosniff");
        response_.keep_alive(keepAlive);
        response_.body() = response.body.toStdString();
        // Sets Content-Length from the body, so it must follow the line that fills it.
        response_.prepare_payload();
        // Gives the write its full time, however long the handler took since the read.
        stream_.expires_after(TransferTime);
        http::async_write(stream_, response_, [self = shared_from_this()](beast::error_code error, std::size_t) {
            self->OnWritten(error);
        });
    }

    void OnWritten(beast::error_code error)
    {
        if (error)
            return;
        // Frees the body now, or an idle connection would hold its last response until the next
        // one.
        response_.body() = std::string();
        if (response_.keep_alive())
            return Read();
        // Ends the sending side alone, so that the client sees the end of the response while its
        // remaining input is still read. An error here is not examined.
        stream_.socket().shutdown(tcp::socket::shutdown_send, error);
        stream_.expires_after(DrainTime);
        Drain();
    }

    /// Closing a socket with unread input resets it, and the client would lose the refusal that it was sent.
    void Drain()
    {
        // The bytes are not committed to the buffer, so each read reuses the same space and the
        // buffer does not grow with the input. The loop ends when the peer closes, the time runs
        // out or the read fails.
        stream_.async_read_some(buffer_.prepare(DrainChunk),
                                [self = shared_from_this()](beast::error_code error, std::size_t) {
                                    if (!error)
                                        self->Drain();
                                });
    }

    beast::tcp_stream stream_;
    Services& services_;
    std::shared_ptr<const void> slot_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> response_;
};

// Keeps one accept pending at a time and starts the next from its handler. `services` is captured
// by reference and must outlive the loop's handlers.
void Accept(const std::shared_ptr<tcp::acceptor>& acceptor, Services& services,
            const std::shared_ptr<ConnectionSlots>& places)
{
    acceptor->async_accept([acceptor, &services, places](beast::error_code error, tcp::socket socket) {
        if (error) {
            // Most likely out of descriptors: trying again at once would spin.
            const auto pause = std::make_shared<asio::steady_timer>(acceptor->get_executor(), AcceptRetryTime);
            // The handler holds the timer itself, which would otherwise be destroyed on return and
            // cancel the wait.
            pause->async_wait(
                [pause, acceptor, &services, places](beast::error_code) { Accept(acceptor, services, places); });
            return;
        }
        // Fails when the peer has already left; the socket then gets no slot and closes as the
        // handler ends.
        const tcp::endpoint peer = socket.remote_endpoint(error);
        // Past its cap, an address is closed on at once, before it costs more.
        if (auto slot = error ? nullptr : places->Take(QString::fromStdString(peer.address().to_string()))) {
            socket.set_option(tcp::no_delay(true), error);
            std::make_shared<Connection>(std::move(socket), services, std::move(slot))->Read();
        }
        Accept(acceptor, services, places);
    });
}

} // namespace

// Opens the port and returns; connections are taken once the loop runs. The result is the port
// really bound, which differs from the one asked for when that is 0 and the system picks. The
// address must be a numeric one, since names are not looked up.
int ServeHttp(EventLoop& loop, Services& services, const QString& address, int port)
{
    try {
        const tcp::endpoint endpoint(asio::ip::make_address(address.toStdString()), asio::ip::port_type(port));
        const auto acceptor = std::make_shared<tcp::acceptor>(loop.Context(), endpoint);
        Accept(acceptor, services,
               std::make_shared<ConnectionSlots>(services.config.Settings().MaxConnectionsPerAddress));
        return acceptor->local_endpoint().port();
    } catch (const boost::system::system_error& failure) {
        throw std::runtime_error("cannot listen on " + address.toStdString() + ':' + std::to_string(port) + ": " +
                                 failure.code().message());
    }
}

} // namespace zarn::server
