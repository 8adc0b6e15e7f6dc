#pragma once

#include "core/records/room_records.h"

namespace zarn::server {

/// What the room service knows of a table.
struct TableRecord {
    /// The room's name.
    QString id;
    /// As the table's creator wrote them: not to be trusted beyond the configuration.
    ZarnRoomProperty settings;
    /// The player id of the master client; for a table that has closed, of the last one.
    QString master;
    /// The ids of those who sat here and left for good, once for each time that they did.
    QStringList left;
};

/// How the game backend and the web API ask the room service about tables.
class TableDirectory {
public:
    virtual ~TableDirectory() = default;

    /// The tables at which the player sits or lately sat. A request may arrive a little after its table has closed.
    virtual std::vector<TableRecord> TablesOf(const QString& playerId) const = 0;
};

} // namespace zarn::server
