#pragma once

namespace zarn {

struct Community;

/// Registers the screens of friends, teams, reports and voice, and their buttons on other screens.
void AddSocialScreens(Community& community);

} // namespace zarn
