/*
 * Checks the two texts an HttpResponse gives for a failure, ErrorText for the player and Reason
 * for the log.
 */
#include "platform/wire/http_message.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace zarn::test {
namespace {

TEST(HttpResponse, TellsThePlayerTheGamesWordsAndTheLogTheTransports)
{
    struct Case {
        HttpResponse response;
        QString player;
        QString log;
    };
    // The line break that ends the body is dropped in both texts, and without a body the status
    // code alone makes the text.
    const Case cases[] = {
        {{.transportError = "Connection refused"}, "SERVER NON RAGGIUNGIBILE", "Connection refused"},
        {{.status = 403, .body = "RICERCA NON CONSENTITA\n"},
         "RICERCA NON CONSENTITA",
         "HTTP 403 RICERCA NON CONSENTITA"},
        {{.status = 502}, "CODICE 502", "HTTP 502"},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(one.response.ErrorText(), one.player);
        EXPECT_EQ(one.response.Reason(), one.log);
    }
}

} // namespace
} // namespace zarn::test
