#pragma once

#include "core/records/social_records.h"
#include "server/common/database.h"

namespace zarn::server {

/// The team of which the player is a member, in whatever state; its founder is a member too.
std::optional<TeamDataModel> TeamOf(Database& db, const QString& player);
/// The members' ids, in the order in which they joined.
std::vector<QString> MembersOf(Database& db, const QString& founder);

} // namespace zarn::server
