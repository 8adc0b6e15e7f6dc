#pragma once

#include "platform/base/record.h"

namespace zarn {

/// The build's number: a whole number of at least four digits.
inline constexpr int AppVersion = 4302;

/// What differs from one deployment of the service to another. "settings.json" in the profile folder overrides any
/// field. An address that starts with "/" lies on Server.
struct Deployment {
    QString Server = "http://127.0.0.1:7440";
    QString TitleId = "ZARN";
    /// The value of the "API" header of the fortune wheel's requests.
    QString WheelApiKey = "ZARN";

    QString TermsUrl = "/pages/termini.html";
    QString PrivacyUrl = "/pages/privacy.html";
    QString AdPartnersUrl = "/pages/annunci.html";
    QString SocialPageUrl = "/pages/social.html";
    QString VideoChannelUrl = "/pages/video.html";
    QString BadNickUrl = "/ZARN/BadNick.txt";

    QString BannerAdUnit = "trial-banner";
    QString InterstitialAdUnit = "trial-interstitial";
    QString RewardedAdUnit = "trial-rewarded";
    QString AndroidAdGameId = "trial-android";
    QString IosAdGameId = "trial-ios";
    bool AdTestMode = false;

    QUrl Resolve(const QUrl& address) const { return QUrl(Server).resolved(address); }
};
BOOST_DESCRIBE_STRUCT(Deployment, (),
                      (Server, TitleId, WheelApiKey, TermsUrl, PrivacyUrl, AdPartnersUrl, SocialPageUrl,
                       VideoChannelUrl, BadNickUrl, BannerAdUnit, InterstitialAdUnit, RewardedAdUnit, AndroidAdGameId,
                       IosAdGameId, AdTestMode))

} // namespace zarn
