#pragma once

#include "platform/base/scheduler.h"
#include "platform/rooms/room.h"

namespace zarn::server {

/// A room's password, which is short enough to be guessed unless guesses are limited.
class TablePassword {
public:
    /// After this many wrong guesses, the table takes one more for every LockTime. They are counted for the table,
    /// whoever makes them, since new accounts cost nothing.
    static constexpr int FreeGuesses = 5;
    static constexpr Duration LockTime = std::chrono::minutes(1);

    explicit TablePassword(QString text) : text_(std::move(text)) {}

    const QString& Text() const { return text_; }
    /// Empty when the player may come in.
    std::optional<JoinFailure> Check(const QString& guess, Duration now);

private:
    struct WrongGuesses {
        int count = 0;
        Duration last{};
    };

    QString text_;
    WrongGuesses wrong_;
};

} // namespace zarn::server
