// What each player may leave on the server of the records that he makes, whatever his client sends: every record has
// a size limit and a daily count. The figures are far above what an honest client sends.

#include "server/common/record_quota.h"
#include "server/services.h"

namespace zarn::server {
namespace {

/// A report carries the lines that its subject wrote at one table, one of at most 200 characters each.
const RecordQuota Reports{"report", 64 * 1024, 30};
/// One line of at most 200 characters, with the table's names.
const RecordQuota ChatLines{"chat line", 2 * 1024, 3000};
/// A movement of the player's balances, of which a game makes a few.
const RecordQuota EconomyEvents{"economy event", 4 * 1024, 3000};
const RecordQuota VideoViews{"video view", 2 * 1024, 500};
const RecordQuota SolitaireDeals{"solitaire deal", 2 * 1024, 500};
/// At each sign-in the client names every account that has signed in on the device, which are a few.
const RecordQuota DeviceLogins{"device login", 2 * 1024, 500};
/// One for each press of a button, to another player.
const RecordQuota FriendRequests{"friend request", 1024, 200};

std::function<void(Call&)> Within(const RecordQuota& quota)
{
    return [quota](Call& call) { RequireQuota(call, quota); };
}

} // namespace

void AddRecordLimits(Services& services)
{
    AddRecordCounts(services.db);
    Routes& routes = services.routes;
    for (const char* path : {"/ZARN/Api/Segnalazioni/AddSegnalazione.php", "/ZARN/Api/Segnalazioni/Segnala91.php"})
        routes.AddCheck(path, Within(Reports));
    routes.AddCheck("/ZARN/Api/Segnalazioni/SaveChat.php", Within(ChatLines));
    for (const char* path : {"/ZARN/Api/Match/WriteEvent.php", "/ZARN/Api/Match/WriteError.php"})
        routes.AddCheck(path, Within(EconomyEvents));
    routes.AddCheck("/ZARN/Api/Ricompense/AddVideo.php", Within(VideoViews));
    routes.AddCheck("/ZARN/Api/Solitario/Add.php", Within(SolitaireDeals));
    routes.AddCheck("/ZARN/Api/Acquisti/Acquisti.php", Within(PurchaseQuota));
    routes.AddCheck("/ZARN/Api/Users/SaveLogin.php", Within(DeviceLogins));
    routes.AddCheck("/ZARN/Api/Amici/InviaRichiestaAmicizia.php", Within(FriendRequests));
    // The client claims the gems of a purchase apart from recording it.
    services.functions.AddCheck("ACQUISTO_4104", [](FunctionCall& call) {
        RequireQuota(call, {"purchase grant", PurchaseQuota.maxBytes, PurchaseQuota.perDay});
    });
}

} // namespace zarn::server
