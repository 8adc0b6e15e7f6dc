#pragma once

#include "server/net/event_loop.h"

namespace zarn::server {

class Services;

/// Serves HTTP for as long as the loop runs, and answers the port, which the system picks when `port` is 0. Throws when
/// it cannot listen there.
int ServeHttp(EventLoop& loop, Services& services, const QString& address, int port);

} // namespace zarn::server
