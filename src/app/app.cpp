/*
 * Builds the parts of one client, handing to each later part the earlier ones it works with.
 */
#include "app/app.h"

#include "shell/startup/gdpr_manager.h"

namespace zarn {

App::App(Platform& platform)
    : ads(platform.scheduler), core(platform), store(platform, core.navigator, core.backend), cards(core),
      shell(core, cards), economy(core, shell, ads, ads, store), lobby(core, shell),
      community(core, shell, economy, lobby), match(core, economy, lobby), duel(core, cards, economy, lobby, community)
{}

App::~App()
{
    // This body runs before the members are destroyed, so whatever the navigator lets go here goes
    // while they still exist.
    core.navigator.Clear();
}

void App::Start()
{
    core.navigator.LoadScene(GdprManager::Name);
}

void App::ExposeTo(QQmlEngine& engine)
{
    Expose(engine, ads);
    core.ExposeTo(engine);
    Expose(engine, cards.mazzo);
    cards.mazzo.DecodeAhead();
    Expose(engine, shell.skins);
}

} // namespace zarn
