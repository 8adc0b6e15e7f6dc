// What any player may look up about another.

#include "core/records/social_records.h"
#include "platform/wire/social_messages.h"
#include "server/backend/accounts.h"
#include "server/services.h"

namespace zarn::server {
namespace {

/// LISTA is a table's seats: ids in double quotes, joined by commas. One that names nobody is passed over.
std::vector<UserInfoDB> GetInfoUser(Call& call)
{
    const auto ids = FromJson<std::vector<QString>>(QString('[' + call.fields.Text("LISTA", 400) + ']'));
    Require(ids && ids->size() <= 5, "LISTA NON VALIDA");
    std::vector<UserInfoDB> users;
    for (const QString& id : *ids) {
        if (const auto profile = FindProfile(call.db, id))
            users.push_back({profile->PlayFabId, profile->DisplayName, profile->AvatarUrl});
    }
    return users;
}

/// Other players whose name contains the text, in whatever case; the closest matches come first.
std::vector<UserInfoDB> CercaUtente(Call& call)
{
    const QString text = call.fields.Text("NOMEUTENTE").trimmed();
    if (text.isEmpty())
        return {};
    return call.db.All<UserInfoDB>(R"(
        SELECT id, display_name, avatar FROM players WHERE instr(lower(display_name), lower(?1)) AND id != ?2
        ORDER BY instr(lower(display_name), lower(?1)), display_name LIMIT 50)",
                                   text, call.player);
}

PlayerProfile OnGetPlayerProfile(Call& call, const GetPlayerProfile& request)
{
    return RequireFound(FindProfile(call.db, request.PlayFabId), "GIOCATORE NON TROVATO");
}

} // namespace

void AddUsers(Services& services)
{
    services.routes.Post("/ZARN/Api/Users/GetInfoUser.php", GetInfoUser);
    services.routes.Post("/ZARN/Api/Users/CercaUtente.php", CercaUtente);
    services.routes.Operation(OnGetPlayerProfile);
}

} // namespace zarn::server
