#pragma once

#include <QByteArray>

#include <sys/types.h>

namespace zarn::server {

/// Does the password work in a process of its own. Argon2id maps, fills and unmaps 64 MiB for each hash; in the
/// server's address space each of those holds the event loop's own page faults and allocations up.
class PasswordHelper {
public:
    /// Forks. Call it while the process has one thread, before it opens a socket.
    PasswordHelper();
    ~PasswordHelper();
    PasswordHelper(const PasswordHelper&) = delete;
    PasswordHelper& operator=(const PasswordHelper&) = delete;

    /// Blocks until the helper answers: from one thread at a time. Should the helper be gone, the job is done here.
    QByteArray Work(const QByteArray& job);
    pid_t ProcessId() const { return child_; }

private:
    int socket_ = -1;
    pid_t child_ = -1;
};

} // namespace zarn::server
