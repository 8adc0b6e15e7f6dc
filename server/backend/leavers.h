#pragma once

// A table's master client acts for a player who has abandoned it.

#include "server/common/call.h"
#include "server/common/table_directory.h"

namespace zarn::server {

/// The tables that `leaver` has left and whose master client is the calling player.
std::vector<TableRecord> TablesLeftBy(const Call& call, const QString& leaver);
/// The one of them with this id; refuses when there is none.
TableRecord TableLeftBy(const Call& call, const QString& leaver, const QString& tableId);

} // namespace zarn::server
