/*
 * Turns a failed condition into a thrown Refusal. The two checks differ in the code they pass to
 * Refuse, which takes the HTTP status from one table, so callers name a code and not a status.
 */
#include "server/common/refusal.h"

namespace zarn::server {
namespace {

int StatusOf(BackendErrorCode code)
{
    using enum BackendErrorCode;
    switch (code) {
    case NotAuthenticated:
        return 401;
    case NotAuthorized:
    case AccountBanned:
        return 403;
    case NotFound:
    case AccountNotFound:
        return 404;
    case NameNotAvailable:
    case UsernameNotAvailable:
    case EmailAddressNotAvailable:
    case AccountAlreadyLinked:
    case InsufficientFunds:
        return 409;
    case TooManyRequests:
        return 429;
    // InvalidParams lands here too; a new code that needs another status must get its own case.
    default:
        return 400;
    }
}

} // namespace

void Refuse(BackendErrorCode code, const QString& message)
{
    throw Refusal{StatusOf(code), {code, message}};
}

void Require(bool valid, const QString& message)
{
    if (!valid)
        Refuse(BackendErrorCode::InvalidParams, message);
}

void RequireAllowed(bool allowed, const QString& message)
{
    if (!allowed)
        Refuse(BackendErrorCode::NotAuthorized, message);
}

} // namespace zarn::server
