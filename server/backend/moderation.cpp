// The operator's commands over one player.

#include "server/backend/accounts.h"
#include "server/backend/player_data.h"
#include "server/services.h"

namespace zarn::server {
namespace {

// Upper bound of DAYS, about a hundred years; a ban without an end is given by leaving DAYS out.
constexpr int LongestBanDays = 36500;

QString BanPlayer(Call& call)
{
    const QString player = PlayerNamedIn(call);
    // Stays empty when DAYS is not given, and the reply then says "for good".
    std::optional<QDateTime> until;
    if (call.fields.Has("DAYS"))
        until = call.now.addDays(call.fields.Int("DAYS", 1, LongestBanDays));
    Ban(call.db, player, call.fields.Text("REASON"), until);
    return player + " is banned " + (until ? "until " + until->toString(Qt::ISODate) : "for good");
}

QString UnbanPlayer(Call& call)
{
    const QString player = PlayerNamedIn(call);
    // The delete goes by the player alone, so zero deleted rows means that there was no ban to
    // lift.
    Require(call.db.Run("DELETE FROM bans WHERE player = ?", player) > 0, player + " is not banned");
    return player + " may sign in again";
}

/// False when the record under `key` has no flag of this name.
template <Record T>
bool SetFlag(Database& db, const QString& player, const QString& key, const QString& name, bool value)
{
    // A missing record is read as its defaults, so the names to choose from are the fields of T,
    // and a first grant stores the whole record.
    json::object flags = WriteJson(ReadUserData<T>(db, player, key)).as_object();
    // Points into flags, so the assignment below changes the object that is written back; an
    // unknown name returns before anything is stored.
    json::value* flag = flags.if_contains(name.toStdString());
    if (!flag)
        return false;
    *flag = value;
    WriteUserData(db, player, key, ToJson(json::value(flags)));
    return true;
}

QString SetPower(Call& call, bool granted)
{
    const QString player = PlayerNamedIn(call);
    const QString power = call.fields.Text("POWER");
    // The settings are tried only when the powers have no such name, and IsOperatorSetting keeps
    // NewFriendsMetod from being switched there.
    Require(SetFlag<PoteriPlayer>(call.db, player, UserDataKey::Poteri, power, granted) ||
                (IsOperatorSetting(power) &&
                 SetFlag<ImpostazioniPlayer>(call.db, player, UserDataKey::Impostazioni, power, granted)),
            "There is no power or setting named " + power);
    // A client that still holds the old setting does not undo it with its next write:
    // OnSetUserData puts the stored switch back.
    return QString("%1 is %2 for %3: the server holds to it at once, the app shows it from the next sign-in")
        .arg(power, granted ? "on" : "off", player);
}

} // namespace

void AddModeration(Services& services)
{
    services.admin.Add("ban PLAYER REASON [DAYS]", "Keeps a player out, for good unless DAYS is given.", BanPlayer);
    services.admin.Add("unban PLAYER", "Lifts a ban.", UnbanPlayer);
    services.admin.Add("grant PLAYER POWER",
                       "Turns on a power, such as Menu_Moderatore, or a setting, such as ApprovaSempreAvatar.",
                       [](Call& call) { return SetPower(call, true); });
    services.admin.Add("revoke PLAYER POWER", "Turns it off.", [](Call& call) { return SetPower(call, false); });
}

} // namespace zarn::server
