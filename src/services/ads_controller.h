#pragma once
// AdsController: when interstitials and the app-open ad may show. An interstitial needs a minimum
// interval since the last one (strictly more than deltaTimeShowInterstitialConfig seconds of real
// time since start) and, for the click, automatic and next-game calls, the switch of that kind and
// at least 5 wins. On the return to the foreground the app-open ad shows under the same interval
// and win rules when allowOpenAppAd is above 0.
//
// The settings are persisted values bound in the scene data; a null pointer means "not configured"
// (no interval, no win gate, switches off, no app-open ad).

#include "core/event.h"
#include "core/main_thread_dispatcher.h"
#include "data_manager/saved_data_bool_object.h"
#include "data_manager/saved_data_float_object.h"
#include "data_manager/saved_data_int_object.h"
#include "services/ads_manager.h"
#include "services/i_service_clock.h"

namespace Packs {

class AdsController {
  public:
    // Wins needed before the gated interstitials and the app-open ad show.
    static constexpr int kMinWinsForInterstitial = 5;

    // The kept values of the policy.
    struct Settings {
        SavedDataIntObject& deltaTimeShowInterstitialConfig;  // seconds between interstitials
        SavedDataFloatObject& lastTimeShowInterstitial;       // when the last one showed
        SavedDataBoolObject& showAdsClick;
        SavedDataBoolObject& showAdsNextGame;
        SavedDataIntObject* allowOpenAppAd = nullptr;                  // optional: no app-open ad without
        SavedDataIntObject* winCountAskForShowInterstitial = nullptr;  // optional: no win gate without
    };

    // appStateChanged: raised by the frame loop on pause (Background) and resume (Foreground); optional.
    AdsController(AdsManager& adsManager, Settings settings, const IServiceClock& clock,
                  MainThreadDispatcher& dispatcher, Event<AppState>* appStateChanged = nullptr);
    ~AdsController();
    AdsController(const AdsController&) = delete;
    AdsController& operator=(const AdsController&) = delete;

    void Init();
    void ShowInterstitial();
    void ShowInterstitialAutoShow();
    void ShowInterstitialByClick();
    void ShowInterstitialByAuto();
    void ShowInterstitialByNextGame();
    void ShowBanner() { adsManager_.ShowBanner(); }
    void HideBanner() { adsManager_.HideBanner(); }

    void OnAppStateChanged(AppState state);

    // The rules, for the views that explain them.
    bool IntervalPassed();
    bool isAllowShowInterstitialByWinCount();

  private:
    double GetTime() const { return clock_.RealtimeSinceStartup(); }
    int DeltaTimeShowInterstitial() const;
    float LastTimeShowInterstitial() const;

    AdsManager& adsManager_;
    Settings settings_;
    const IServiceClock& clock_;
    MainThreadDispatcher& dispatcher_;
    Event<AppState>* appStateChanged_;
    Subscription appStateSubscription_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace Packs
