/*
 * Gives the shared widgets a view of the signed-in player and passes their presses on to the
 * navigator and the sounds. It stores no copy: each getter reads the core when called, and the
 * player's `changed` is forwarded so that widgets read again. The currency counters are handed out
 * as pointers to the core's own members.
 */
#include "core/player/session.h"

#include "core/core.h"

namespace zarn {

Session::Session(Core& core) : core(core)
{
    connect(&core.player, &PlayerData::changed, this, &Session::changed);
}

QString Session::PlayerId() const
{
    return core.player.Id();
}

QString Session::DisplayName() const
{
    return core.player.DisplayName;
}

QVariant Session::Avatar() const
{
    return ToVariant(core.player.avatarImageUrl);
}

bool Session::Premium() const
{
    return core.player.Account.Premium();
}

VirtualCurrencyManager* Session::Gemme() const
{
    return &core.currencies.Gemme;
}

VirtualCurrencyManager* Session::Chips() const
{
    return &core.currencies.Chips;
}

VirtualCurrencyManager* Session::Gettoni() const
{
    return &core.currencies.Gettoni;
}

void Session::OnClickAdd(const QString& code)
{
    // Any other code, that of the gettoni included, opens nothing.
    if (code == GemmeCode)
        core.navigator.OpenPopup("PopUpConvertiChips");
    else if (code == ChipsCode)
        core.navigator.OpenPopup("AddChips");
}

void Session::Play(const QString& effect) const
{
    core.sounds.Play(effect);
}

} // namespace zarn
