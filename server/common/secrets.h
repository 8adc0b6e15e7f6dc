#pragma once

#include "platform/base/future.h"
#include "platform/base/random.h"

#include <map>

namespace zarn::server {

/// What is stored in place of a secret too long to guess, such as a ticket or a device id.
QByteArray Digest(const QString& secret);

/// Runs `work` away from the event loop, then `done` on it.
using Executor = std::function<void(std::function<void()> work, std::function<void()> done)>;
/// An executor that does the work where it is asked and then calls `done`: for tools and tests that need no worker.
inline void RunAtOnce(const std::function<void()>& work, const std::function<void()>& done)
{
    work();
    done();
}

/// `Token` makes a hash that protects nothing and takes no time, for tests and simulations.
enum class PasswordCost { Real, Token };

/// A hash or a check written as bytes, and its answer, so that another process can do it.
QByteArray DoPasswordWork(const QByteArray& job);
/// Does a job as DoPasswordWork does, on the executor's thread, wherever it likes.
using PasswordWorker = std::function<QByteArray(const QByteArray& job)>;

/// Who waits for a hash, so that no one of them takes every place in the queue.
struct Claimant {
    /// A player, or the user name being registered: one place at a time.
    QString account;
    /// The peer's address, which holds a few places; empty in memory, where there is none.
    QString peer;
};

/// Argon2id hashes. A request waits for one with Call::After, and is refused when too many wait already, or when its
/// account or address already holds its share of the places.
class Passwords {
public:
    Passwords(Random& random, Executor executor, PasswordCost cost, PasswordWorker worker = DoPasswordWork);

    Future<QString> Hash(const QString& password, const Claimant& claimant);
    Future<bool> Verify(const QString& password, const QString& hash, const Claimant& claimant);
    /// Holds up the event loop: for admin commands only.
    QString HashNow(const QString& password);

private:
    struct Queue {
        int waiting = 0;
        std::map<QString, int> byAccount;
        std::map<QString, int> byPeer;
    };

    template <class T>
    Future<T> InBackground(const Claimant& claimant, QByteArray job, T (*answer)(const QByteArray&));

    Random& random_;
    Executor executor_;
    PasswordCost cost_;
    PasswordWorker worker_;
    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

} // namespace zarn::server
