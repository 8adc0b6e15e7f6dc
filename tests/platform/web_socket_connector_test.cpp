/*
 * Checks how RoomsAddress derives the WebSocket address of the rooms from the web server's address
 * and an optional server of their own.
 */
#include "platform/net/web_socket_connector.h"
#include "support/printers.h"

namespace zarn::test {
namespace {

TEST(RoomsAddress, KeepsTheSecurityOfTheAddressItIsGiven)
{
    struct Case {
        const char* standard;
        const char* server;
        const char* expected;
    };
    // With an empty server, host, port and path come from the standard address: https gives wss,
    // and /gioco/ becomes /gioco/rooms without a doubled slash. A server with a scheme ignores the
    // standard address, so ws stays ws even beside an https one.
    for (const auto& [standard, server, expected] : {
             Case{"http://127.0.0.1:7440", "", "ws://127.0.0.1:7440/rooms"},
             Case{"https://zarn.example", "", "wss://zarn.example/rooms"},
             Case{"https://zarn.example/gioco/", "", "wss://zarn.example/gioco/rooms"},
             // A bare host is reached like the web server.
             Case{"https://zarn.example", "stanze.example:8443", "wss://stanze.example:8443/rooms"},
             Case{"http://127.0.0.1:7440", "127.0.0.1:7441", "ws://127.0.0.1:7441/rooms"},
             // A whole address says for itself.
             Case{"http://127.0.0.1:7440", "wss://stanze.example/zarn", "wss://stanze.example/zarn/rooms"},
             Case{"http://127.0.0.1:7440", "https://stanze.example", "wss://stanze.example/rooms"},
             Case{"https://zarn.example", "ws://127.0.0.1:7441", "ws://127.0.0.1:7441/rooms"},
         }) {
        EXPECT_EQ(RoomsAddress(QUrl(standard), server).toString(), expected) << standard << " + " << server;
    }
}

} // namespace
} // namespace zarn::test
