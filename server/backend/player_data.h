#pragma once

// A player's user data and statistics. These functions write any key: what a client may write is checked where its
// request enters.

#include "core/records/player_records.h"
#include "platform/wire/backend_messages.h"
#include "server/common/database.h"

namespace zarn::server {

std::map<QString, QString> UserDataOf(Database& db, const QString& player);
std::optional<QString> FindUserData(Database& db, const QString& player, const QString& key);
void WriteUserData(Database& db, const QString& player, const QString& key, const QString& value);

/// The record under `key`, or its defaults.
template <Record T>
T ReadUserData(Database& db, const QString& player, const QString& key)
{
    return FromJson<T>(FindUserData(db, player, key).value_or(QString())).value_or(T{});
}

/// The player's settings, of which the operator's switches hold on the server.
inline ImpostazioniPlayer SettingsOf(Database& db, const QString& player)
{
    return ReadUserData<ImpostazioniPlayer>(db, player, UserDataKey::Impostazioni);
}
/// The settings that only the operator changes, with "admin grant" and "admin revoke".
bool IsOperatorSetting(const QString& name);

std::vector<StatisticValue> StatisticsOf(Database& db, const QString& player);
void WriteStatistic(Database& db, const QString& player, const StatisticValue& statistic);

} // namespace zarn::server
