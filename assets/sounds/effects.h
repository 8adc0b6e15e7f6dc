#pragma once

#include "sounds/track.h"

#include <map>
#include <string>

namespace zarn::assets {

/// The game's short sounds by name, each at the level at which it is played.
std::map<std::string, Track> SoundEffects();

} // namespace zarn::assets
