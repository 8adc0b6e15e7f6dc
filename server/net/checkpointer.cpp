#include "server/net/checkpointer.h"

#include "server/common/database.h"

#include <condition_variable>
#include <iostream>

namespace zarn::server {
namespace {

/// After each copy the next commit on the loop waits for the log's header to reach the disk, a few milliseconds: so
/// not too often.
constexpr std::chrono::seconds Interval(5);

} // namespace

Checkpointer::Checkpointer(Database& db, const QString& path)
{
    db.One<int>("PRAGMA wal_autocheckpoint = 0");
    thread_ = std::jthread([path](std::stop_token stop) {
        std::optional<Database> copier;
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        while (!wake.wait_for(lock, stop, Interval, [&] { return stop.stop_requested(); })) {
            try {
                if (!copier)
                    copier.emplace(path);
                copier->One<int>("PRAGMA wal_checkpoint(PASSIVE)");
            } catch (const std::exception& failure) {
                // The log grows meanwhile, and nothing is lost.
                std::cerr << "zarn-server: the database log was not copied: " << failure.what() << '\n';
            }
        }
    });
}

Checkpointer::~Checkpointer() = default;

} // namespace zarn::server
