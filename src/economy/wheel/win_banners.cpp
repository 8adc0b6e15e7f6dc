/*
 * Plays the sound and starts the closing timer during construction, so the opener has nothing to
 * end.
 */
#include "economy/wheel/win_banners.h"

namespace zarn {

WinBanner::WinBanner(Core& core, const Arguments& arguments, const char* sound, double seconds)
    : Screen(core.navigator), amount_(arguments.amount), gems_(arguments.gems)
{
    core.sounds.Play(sound);
    After(seconds, [this] { CloseAnimated(); });
}

} // namespace zarn
