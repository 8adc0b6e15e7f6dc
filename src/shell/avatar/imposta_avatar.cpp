/*
 * Fetches the names of the stock avatars, lets the player step through them and saves the choice
 * on request. Show() is the single place where the index and the player's reference change, which
 * keeps the two in agreement.
 */
#include "shell/avatar/imposta_avatar.h"

namespace zarn {

ImpostaAvatar::ImpostaAvatar(Owner* parent, Core& core)
    : Owner(parent), core_(core), personalizzaPanel_(core.player.avatarImageUrl.Custom)
{}

void ImpostaAvatar::Load()
{
    loading_ = true;
    emit changed();
    core_.web.Post(core_.web.Urls().AvatarImageUrl + "AvatarList.php").Then(this, [this](const HttpResponse& response) {
        loading_ = false;
        emit changed();
        if (!response.Ok())
            return;
        nomiAvatar_ = response.Text().split(u';');
        // indexOf() gives -1 for a name that is not in the list. The picker then starts at 0, and
        // Show() makes that first name the player's reference.
        Show(std::max(0, int(nomiAvatar_.indexOf(core_.player.avatarImageUrl.Player))));
    });
}

void ImpostaAvatar::Show(int index)
{
    // The arrows pass the index plus or minus one unchecked, so stepping past either end stops
    // here and does not wrap. Before the list arrives every index is refused.
    if (index < 0 || index >= nomiAvatar_.size())
        return;
    indiceAvatar_ = index;
    core_.player.avatarImageUrl.Player = nomiAvatar_[index];
    emit changed();
}

void ImpostaAvatar::OnClickMemorizza(bool useStock)
{
    core_.player.avatarImageUrl.Custom = !useStock;
    core_.cloud.AggionaAvatarUrl().Then(this, [this](bool saved) {
        if (saved)
            core_.dialogs.Toast("AVATAR SALVATO", 2);
    });
}

} // namespace zarn
