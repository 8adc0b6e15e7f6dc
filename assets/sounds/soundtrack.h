#pragma once

#include "sounds/track.h"

namespace zarn::assets {

/// A slow waltz for two guitars, made to be played in a loop.
Track Soundtrack();

} // namespace zarn::assets
