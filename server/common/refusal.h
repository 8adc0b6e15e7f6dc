#pragma once

#include "platform/wire/backend_messages.h"

namespace zarn::server {

/// Thrown to turn a request down. Whatever the request has written so far is undone.
struct Refusal {
    int status = 400;
    BackendError error;
};

/// Refuses with the HTTP status that suits `code`.
[[noreturn]] void Refuse(BackendErrorCode code, const QString& message);

/// Refuses with 400 unless the request makes sense.
void Require(bool valid, const QString& message);
/// Refuses with 403 unless the player may do this.
void RequireAllowed(bool allowed, const QString& message);

/// The value that was looked for; refuses with 404 when there is none.
template <class T>
T RequireFound(std::optional<T> value, const QString& message)
{
    if (!value)
        Refuse(BackendErrorCode::NotFound, message);
    return std::move(*value);
}

} // namespace zarn::server
