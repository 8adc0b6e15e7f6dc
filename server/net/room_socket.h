#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

namespace zarn::server {

class RoomService;

/// Accepts the request to switch to WebSocket, and carries one client's messages until either side closes. The
/// connection keeps `slot` until then.
void ServeRooms(boost::asio::ip::tcp::socket socket,
                const boost::beast::http::request<boost::beast::http::string_body>& upgrade, RoomService& service,
                std::shared_ptr<const void> slot);

} // namespace zarn::server
