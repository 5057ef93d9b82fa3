#pragma once
// AutoShowInterstitialAds: the timer of the automatic interstitial. After 5 wins, every fixed step
// adds to timeShowAutoAds; once it reaches 30 seconds and deltaTimeShowFullAdsAuto, and the main
// interstitial is ready, it raises autoShowAdEvent (the scene opens the countdown) and
// autoAdsNowFireEvent("AutoShowFullAd_True_<interval>", an analytics event name) and starts over.
// Any write of the last interstitial time (each interstitial) restarts the timer while enabled.

#include <string>

#include "core/event.h"
#include "data_manager/saved_data_float_object.h"
#include "data_manager/saved_data_int_object.h"
#include "services/i_ads_manager.h"

namespace Packs {

class AutoShowInterstitialAds {
  public:
    static constexpr float kMinSecondsOfPlay = 30.0f;
    static constexpr int kMinWins = 5;

    // The kept values it reads.
    struct Settings {
        SavedDataIntObject* deltaTimeShowFullAdsAuto;  // optional: without it no interval beyond the minimum
        SavedDataFloatObject& lastTimeShowInterstitialAds;  // any interstitial shown restarts the timer
        SavedDataIntObject* winCount = nullptr;             // optional: no win gate without
    };

    AutoShowInterstitialAds(IAdsManager& adsManager, Settings settings)
        : adsManager_(adsManager), settings_(settings) {}

    void OnEnable();
    void OnDisable();
    void FixedUpdate(float step);

    float timeShowAutoAds = 0;
    Event<> autoShowAdEvent;
    Event<std::string> autoAdsNowFireEvent;

  private:
    IAdsManager& adsManager_;
    Settings settings_;
    Subscription lastTimeSubscription_;
};

}  // namespace Packs
