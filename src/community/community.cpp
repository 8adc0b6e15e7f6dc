/*
 * Registers the chat panel and the social screens; the competitions member, built before this
 * constructor's body, has by then registered its own.
 */
#include "community/community.h"

#include "community/chat/chat_manager.h"
#include "community/social_screens.h"

namespace zarn {

Community::Community(Core& core, Shell& shell, Economy& economy, Lobby& lobby)
    : core(core), shell(shell), economy(economy), lobby(lobby)
{
    ScreenCatalog screens(core.navigator, "Community");
    screens.AddWidget<ChatManager>(ChatSetup::Slot, 0, "ChatPanel", lobby);
    AddSocialScreens(*this);
}

} // namespace zarn
