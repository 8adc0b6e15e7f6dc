#pragma once

#include <QString>

#include <thread>

namespace zarn::server {

class Database;

/// Copies the write-ahead log into the database file every few seconds, on a thread of its own. The copy waits for the
/// disk, at times for tens of milliseconds, and SQLite would otherwise make it on the event loop, within a commit.
class Checkpointer {
public:
    /// From now on `db`, the loop's connection to the file at `path`, leaves the copying to this.
    Checkpointer(Database& db, const QString& path);
    ~Checkpointer();

private:
    std::jthread thread_;
};

} // namespace zarn::server
