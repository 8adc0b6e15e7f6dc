/*
 * Builds the seed inputs for fuzzing the backend's operations: one request per operation with a
 * default-constructed body, then four with values filled in by hand. A seed is a single text whose
 * first line is the method and path, whose second is the content type, and whose rest is the JSON
 * body. The class supplies only these seeds and takes everything else from RequestTarget.
 */
#include "platform/wire/account_messages.h"
#include "platform/wire/backend_messages.h"
#include "platform/wire/economy_messages.h"
#include "platform/wire/leaderboard_messages.h"
#include "platform/wire/news_messages.h"
#include "platform/wire/social_messages.h"
#include "tools/fuzz/kit/request_target.h"

namespace zarn::fuzz {
namespace {

/// The game backend's operations other than its named functions, each with a body of its own kind.
class Operations : public RequestTarget {
    template <class... Requests>
    static QByteArrayList SeedsOf()
    {
        // The fold over the comma operator appends one seed per type, in the order of the template
        // arguments. A type without a static Operation, a default constructor or a ToJson does not
        // compile here.
        QByteArrayList seeds;
        (seeds.append(QByteArray("POST ") + BackendPath + Requests::Operation + "\napplication/json\n" +
                      ToJson(Requests{}).toUtf8()),
         ...);
        return seeds;
    }

    QByteArrayList Seeds() override
    {
        QByteArrayList seeds =
            SeedsOf<RegisterUser, AddUsernamePassword, SetContactEmail, LinkDevice, UnlinkDevice, LoginWithPassword,
                    LoginWithDevice, SendRecoveryEmail, GetTime, SetDisplayName, SetAvatarUrl, SetUserData,
                    SetStatistics, GetInventory, GetFriends, GetCatalogItems, AddVirtualCurrency, GetLeaderboard,
                    GetLeaderboardAroundPlayer, GetTeamMembersLeaderboard, GetStatisticVersions, GetTitleNews,
                    GetPlayerProfile, GetTeamBudget>();
        const QByteArray prefix = QByteArray("POST ") + BackendPath;
        // These four operations already have a seed with a default body from the list above; the
        // second one gives each a body with values in it.
        seeds.append(prefix + "SetUserData\napplication/json\n" +
                     R"({"Data": {"Obbiettivi": "1;2;3", "Livello": "4"}})");
        seeds.append(prefix + "SetStatistics\napplication/json\n" +
                     R"({"Statistics": [{"StatisticName": "Classica", "Value": 12}]})");
        seeds.append(prefix + "LoginWithPassword\napplication/json\n" +
                     R"({"TitleId": "ZARN", "Username": "39333", "Password": "segreto"})");
        seeds.append(prefix + "GetPlayerProfile\napplication/json\n" + R"({"PlayFabId": "1"})");
        return seeds;
    }
};

} // namespace

std::unique_ptr<Target> MakeTarget()
{
    return std::make_unique<Operations>();
}

} // namespace zarn::fuzz
