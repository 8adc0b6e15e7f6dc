// What any player may look up about another.

#include "core/records/social_records.h"
#include "server/backend/accounts.h"
#include "server/services.h"

namespace zarn::server {
namespace {

/// LISTA is a table's seats: ids in double quotes, joined by commas. One that names nobody is passed over.
std::vector<UserInfoDB> GetInfoUser(Call& call)
{
    const auto ids = FromJson<std::vector<QString>>(QString('[' + call.fields.Text("LISTA", 400) + ']'));
    Require(ids && ids->size() <= 5, "LISTA is not a list of at most five quoted ids");
    std::vector<UserInfoDB> users;
    for (const QString& id : *ids) {
        if (const auto profile = FindProfile(call.db, id))
            users.push_back({profile->PlayFabId, profile->DisplayName, profile->AvatarUrl});
    }
    return users;
}

} // namespace

void AddUsers(Services& services)
{
    services.routes.Post("/ZARN/Api/Users/GetInfoUser.php", GetInfoUser);
}

} // namespace zarn::server
