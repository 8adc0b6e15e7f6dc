#pragma once

#include "platform/base/future.h"
#include "platform/wire/http_message.h"

namespace zarn {

class Http {
public:
    virtual ~Http() = default;

    /// The reply never arrives inside this call.
    virtual Future<HttpResponse> Send(HttpRequest request) = 0;
};

} // namespace zarn
