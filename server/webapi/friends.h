#pragma once

#include "server/common/database.h"

namespace zarn::server {

/// Whether `other` is in the player's list of friends.
bool HasFriend(Database& db, const QString& player, const QString& other);
/// Whether the player lets his friend `watcher` see that he is online, and where.
bool ShowsHimselfTo(Database& db, const QString& player, const QString& watcher);

} // namespace zarn::server
