/*
 * Keeps a screen's busy and visible flags, and hands closing and embedding to the navigator, which
 * does the work.
 */
#include "platform/ui/screen.h"

#include "platform/ui/navigator.h"

namespace zarn {
namespace {

constexpr double ClosingSeconds = 0.5;

} // namespace

Screen::Screen(Navigator& navigator) : Owner(navigator.Clock()), navigator(navigator) {}

Screen::~Screen() = default;

void Screen::Close()
{
    navigator.ClosePopup(*this, 0);
}

void Screen::CloseAnimated()
{
    navigator.ClosePopup(*this, ClosingSeconds);
}

void Screen::SetBusy(bool busy)
{
    // The exchange stores the new value and yields the old one, so setting the same value again
    // emits nothing.
    if (std::exchange(busy_, busy) != busy)
        emit busyChanged();
}

void Screen::SetVisible(bool visible)
{
    if (std::exchange(visible_, visible) != visible)
        emit visibleChanged();
}

void Screen::Embed(const QString& slot, const std::any& arguments)
{
    navigator.Embed(*this, slot, arguments);
}

} // namespace zarn
