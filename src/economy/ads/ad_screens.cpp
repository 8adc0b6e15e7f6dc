/*
 * Starts the two ad networks, asks for a banner once the unit network has answered, and then loads
 * the next scene; the banner strip only passes on its manager's changes.
 */
#include "economy/ads/ad_screens.h"

#include "shell/startup/gdpr_manager.h"

namespace zarn {

void PubblicitaManager::Start()
{
    const Deployment& deployment = economy_.core.platform.deployment;
    const QString& gameId = QSysInfo::productType() == u"ios" ? deployment.IosAdGameId : deployment.AndroidAdGameId;
    // Nothing here waits for this network; the unit network's answer alone moves the scene on.
    economy_.placementAds.Initialize(gameId, deployment.AdTestMode, HasAdConsent(economy_.core.preferences));

    // The game starts whether or not the network did.
    economy_.unitAds.Initialize().Then(this, [this](bool) {
        economy_.banner.RequestBanner();
        navigator.LoadScene("Loading");
    });
}

BannerAdapter::BannerAdapter(Navigator& navigator, BannerManager& banner) : Screen(navigator), banner_(banner)
{
    Listen(banner, &BannerManager::changed, &Screen::changed);
}

} // namespace zarn
