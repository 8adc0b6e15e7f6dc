/*
 * Compares a guess with the table's password regardless of case, and while the table is locked
 * turns away even the right one.
 */
#include "server/rooms/table_password.h"

namespace zarn::server {

std::optional<JoinFailure> TablePassword::Check(const QString& guess, Duration now)
{
    if (text_.isEmpty())
        return std::nullopt;
    WrongGuesses& wrong = wrong_;
    if (wrong.count >= FreeGuesses && now - wrong.last < LockTime)
        return JoinFailure::TooManyGuesses;
    if (guess.toUpper() == text_.toUpper())
        return std::nullopt;
    wrong = {wrong.count + 1, now};
    return JoinFailure::WrongPassword;
}

} // namespace zarn::server
