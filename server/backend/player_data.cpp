/*
 * Stores each player's records as JSON text under a key, and his statistics as numbers under a
 * name. Client requests enter through OnSetUserData and OnSetStatistics, which check what may be
 * written before they call the plain write functions. Server code calls those functions directly,
 * so a new client entry point needs checks of its own. The operator's switches share a record with
 * the client's settings and are merged back in on each client write.
 */
#include "server/backend/player_data.h"

#include "core/records/social_records.h"
#include "server/services.h"

namespace zarn::server {
namespace {

constexpr qsizetype MaxValueLength = 100'000;

// The primary keys allow one row for each player and key or name, which is what lets the REPLACE
// statements below overwrite the old value.
constexpr char Tables[] = R"(
    CREATE TABLE user_data (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        key TEXT NOT NULL,
        value TEXT NOT NULL,
        PRIMARY KEY (player, key));
    CREATE TABLE statistics (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        name TEXT NOT NULL,
        value INTEGER NOT NULL,
        PRIMARY KEY (player, name)) WITHOUT ROWID)";

struct UserDataRow {
    QString key;
    QString value;
};
BOOST_DESCRIBE_STRUCT(UserDataRow, (), (key, value))

template <class T>
bool Holds(const QString& value)
{
    // Only tests that the text parses as T; the parsed record is dropped.
    return FromJson<T>(value).has_value();
}

/// A value that is not its key's record would stop the player's next sign-in.
void CheckClientWrite(const QString& key, const QString& value)
{
    // Maps each key a client may write to the parser of its record. Poteri is absent, so a client
    // cannot write its own powers.
    static const std::map<QString, bool (*)(const QString&)> writable{
        {UserDataKey::Account, Holds<ZarnAccount>},       {UserDataKey::Chat, Holds<ImpostazioniChatPlayer>},
        {UserDataKey::BlackList, Holds<PlayerBlackList>}, {UserDataKey::Impostazioni, Holds<ImpostazioniPlayer>},
        {UserDataKey::Team, Holds<TeamDataModel>},
    };
    // The key is looked up first because the last check calls through the iterator, which must not
    // be the end.
    const auto rule = writable.find(key);
    RequireAllowed(rule != writable.end(), "DATO NON MODIFICABILE");
    Require(value.size() <= MaxValueLength, key + ": VALORE TROPPO LUNGO");
    Require(rule->second(value), key + ": VALORE NON VALIDO");
}

// Accepts the tournament points of the five-player variants in four periods, named like
// PUNTI_TORNEO_, the variant, then _Weekly, and also Versione.
bool IsClientStatistic(const QString& name)
{
    for (const VarianteGioco variante : FivePlayerVariants) {
        for (const char* period : {"Daily", "Weekly", "Monthly", "Season"}) {
            if (name == QString("PUNTI_TORNEO_%1_%2").arg(NameOf(variante), period))
                return true;
        }
    }
    return name == u"Versione";
}

/// The client writes its settings whole, with the operator's switches as they were when it signed in: those stay as
/// the operator left them.
QString KeepOperatorSettings(Database& db, const QString& player, const QString& value)
{
    // Taking the value unchecked relies on CheckClientWrite having parsed the same text just
    // before; text that is not JSON would throw here.
    json::value written = ParseJson(value.toUtf8()).value();
    // A player with no stored settings yields the defaults, so even his first write cannot choose
    // the operator's switches.
    const json::value stored = WriteJson(SettingsOf(db, player));
    for (const auto& [name, flag] : stored.as_object()) {
        // Assigning by name also adds a switch that the client left out. NewFriendsMetod is
        // skipped and keeps the client's value.
        if (IsOperatorSetting(QString::fromUtf8(name.data(), qsizetype(name.size()))))
            written.as_object()[name] = flag;
    }
    return QString::fromUtf8(SerializeJson(written));
}

EmptyReply OnSetUserData(Call& call, const SetUserData& request)
{
    for (const auto& [key, value] : request.Data) {
        CheckClientWrite(key, value);
        WriteUserData(call.db, call.player, key,
                      key == UserDataKey::Impostazioni ? KeepOperatorSettings(call.db, call.player, value) : value);
    }
    return {};
}

EmptyReply OnSetStatistics(Call& call, const SetStatistics& request)
{
    // Checked before the loop, so a list that is too long writes nothing and notifies nobody.
    Require(request.Statistics.size() <= 25, "TROPPE STATISTICHE");
    for (const StatisticValue& statistic : request.Statistics) {
        RequireAllowed(IsClientStatistic(statistic.StatisticName), "STATISTICA NON MODIFICABILE");
        // The others are ranked, and their boards do not take the client's word for them.
        if (statistic.StatisticName == u"Versione")
            WriteStatistic(call.db, call.player, statistic);
        // Runs for each accepted statistic, Versione included; for the ranked ones this notice is
        // all that happens here.
        call.services.hooks.statisticPosted.Notify(call, statistic);
    }
    return {};
}

} // namespace

// The names come from a default record, so a field added to ImpostazioniPlayer belongs to the
// operator, and client writes to it are overruled, unless it is excluded here.
bool IsOperatorSetting(const QString& name)
{
    // The one other setting says that the client has moved the player's friends, which is the client's to say.
    return name != u"NewFriendsMetod" && WriteJson(ImpostazioniPlayer{}).as_object().contains(name.toStdString());
}

std::map<QString, QString> UserDataOf(Database& db, const QString& player)
{
    std::map<QString, QString> data;
    for (const UserDataRow& row : db.All<UserDataRow>("SELECT key, value FROM user_data WHERE player = ?", player))
        data.emplace(row.key, row.value);
    return data;
}

// Empty when the player has no row for the key, which ReadUserData turns into the record's
// defaults.
std::optional<QString> FindUserData(Database& db, const QString& player, const QString& key)
{
    return db.One<QString>("SELECT value FROM user_data WHERE player = ? AND key = ?", player, key);
}

void WriteUserData(Database& db, const QString& player, const QString& key, const QString& value)
{
    db.Run("REPLACE INTO user_data VALUES (?, ?, ?)", player, key, value);
}

std::vector<StatisticValue> StatisticsOf(Database& db, const QString& player)
{
    return db.All<StatisticValue>("SELECT name, value FROM statistics WHERE player = ? ORDER BY name", player);
}

void WriteStatistic(Database& db, const QString& player, const StatisticValue& statistic)
{
    db.Run("REPLACE INTO statistics VALUES (?, ?, ?)", player, statistic.StatisticName, statistic.Value);
}

void AddPlayerData(Services& services)
{
    services.db.Migrate("player_data", {Tables});
    services.routes.Operation(OnSetUserData);
    services.routes.Operation(OnSetStatistics);
}

} // namespace zarn::server
