#pragma once

#include "platform/base/future.h"
#include "platform/base/random.h"

namespace zarn::server {

/// What is stored in place of a secret too long to guess, such as a ticket or a device id.
QByteArray Digest(const QString& secret);

/// Runs `work` away from the event loop, then `done` on it.
using Executor = std::function<void(std::function<void()> work, std::function<void()> done)>;

/// `Token` makes a hash that protects nothing and takes no time, for tests and simulations.
enum class PasswordCost { Real, Token };

/// Argon2id hashes. A request waits for one with Call::After, and is refused when too many wait already.
class Passwords {
public:
    Passwords(Random& random, Executor executor, PasswordCost cost);

    Future<QString> Hash(const QString& password);
    Future<bool> Verify(const QString& password, const QString& hash);
    /// Holds up the event loop: for admin commands only.
    QString HashNow(const QString& password);

private:
    template <class T>
    Future<T> InBackground(std::function<T()> work);

    Random& random_;
    Executor executor_;
    PasswordCost cost_;
    std::shared_ptr<int> waiting_ = std::make_shared<int>(0);
};

} // namespace zarn::server
