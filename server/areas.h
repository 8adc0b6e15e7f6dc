#pragma once

namespace zarn::server {

class Services;

/// Has every area bring its tables up to date and register its routes, functions and commands.
void AddAreas(Services& services);

} // namespace zarn::server
