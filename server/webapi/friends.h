#pragma once

#include "server/common/database.h"

namespace zarn::server {

/// Whether `other` is in the player's list of friends.
bool HasFriend(Database& db, const QString& player, const QString& other);

} // namespace zarn::server
