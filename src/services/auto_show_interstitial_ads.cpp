/*
 * Adds up fixed steps of play and raises two events when an automatic interstitial is due,
 * restarting the count then and at each recorded interstitial while enabled.
 */
#include "services/auto_show_interstitial_ads.h"

#include "core/log.h"

namespace Packs {

void AutoShowInterstitialAds::OnEnable() {
    lastTimeSubscription_ =
        settings_.lastTimeShowInterstitialAds.OnDataChanged.Scoped([this](float) { timeShowAutoAds = 0; });
}

void AutoShowInterstitialAds::OnDisable() {
    lastTimeSubscription_.Reset();
}

void AutoShowInterstitialAds::FixedUpdate(float step) {
    if (settings_.winCount && settings_.winCount->Value() < kMinWins) return;
    timeShowAutoAds += step;
    const int interval = settings_.deltaTimeShowFullAdsAuto ? settings_.deltaTimeShowFullAdsAuto->Value() : 0;
    // Interval 20 still waits 30 seconds, 90 waits 90; with no ad ready the time keeps growing.
    if (timeShowAutoAds >= kMinSecondsOfPlay && timeShowAutoAds >= static_cast<float>(interval) &&
        adsManager_.InterstitialReady()) {
        autoShowAdEvent.Raise();
        autoAdsNowFireEvent.Raise(Format("AutoShowFullAd_{0}_{1}", true, interval));
        timeShowAutoAds = 0;
    }
}

}  // namespace Packs
