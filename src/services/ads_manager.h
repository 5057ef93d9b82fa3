#pragma once
// AdsManager: the advertising facade. It owns the loaded ads, loads them through a request queue
// that runs at most one load a second, retries a failed load after a delay that doubles per key
// (4, 8, 16, 32, 32 ... seconds), loads each full-screen ad again after it closes, and reports
// through the callbacks of the last show call and through its events.
//
// Everything the provider reports is forwarded to the main thread (the dispatcher) before it
// changes state or calls a game callback; the queue, the retries and the short delays run on the
// service timers, which the frame loop updates on the main thread.

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "core/date_time.h"
#include "core/event.h"
#include "core/main_thread_dispatcher.h"
#include "engine/i_device.h"
#include "services/i_ad_provider.h"
#include "services/i_ads_manager.h"
#include "services/i_service_clock.h"
#include "services/service_timers.h"

namespace Packs {

// Values set in the scene data.
struct AdsManagerConfig {
    bool enableAds = true;
    bool useTestAdIds = false;
    AdPosition bannerPosition = AdPosition::Bottom;
    std::string androidBannerId, androidInterstitialId, androidInterstitialIdAutoShow, androidRewardId,
        androidRewardInterstitialId, androidOpenAppAdsId;
    std::string iosBannerId, iosInterstitialId, iosInterstitialIdAutoShow, iosRewardId,
        iosRewardInterstitialId, iosOpenAppAdsId;
};

class AdsManager : public IAdsManager {
  public:
    // The provider's sample units, used with useTestAdIds.
    static constexpr const char* BANNER_ID_TEST = "house-test-banner";
    static constexpr const char* INTERSTITIAL_ID_TEST = "house-test-interstitial";
    static constexpr const char* REWARD_ID_TEST = "house-test-reward";
    static constexpr const char* OPEN_APP_ID_TEST = "house-test-app-open";

    // How long a loaded app-open ad may be shown.
    static constexpr std::int64_t kAppOpenLifetimeSeconds = 4 * 3600;

    struct Deps {
        IAdProvider& provider;
        ServiceTimers& timers;
        MainThreadDispatcher& dispatcher;
        const IServiceClock& clock;
        RuntimePlatform platform = RuntimePlatform::Desktop;
    };

    AdsManager(AdsManagerConfig config, Deps deps);
    ~AdsManager() override;
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    // Unit ids of the running platform (the sample ids with useTestAdIds).
    std::string BannerId() const;
    std::string InterstitialId() const;
    std::string InterstitialIdAutoShow() const;
    std::string RewardId() const;
    std::string RewardInterstitialId() const;
    std::string OpenAppAdsId() const;

    // IAdsManager
    Event<>& OnRewardLoaded() override { return onRewardLoaded_; }
    Event<>& OnAdsClicked() override { return onAdsClicked_; }
    bool BannerShowing() const override { return bannerLoaded_ && bannerNeedShowing_; }
    void Init() override;
    void ShowInterstitial(AdCallback callBackOpen, AdCallback callBackFailedToOpen,
                          AdCallback callBackClose) override;
    void ShowBanner() override;
    void HideBanner() override;
    bool RewardVideoReady() const override;
    bool InterstitialReady() const override;
    void ShowReward(AdCallback callBackRewardOpen, AdCallback callBackRewardFailedToOpen,
                    AdCallback callBackRewardClose, AdCallback callBackRewardCancel,
                    AdCallback callBackRewardSuccess) override;
    float GetBannerHeightInPixels() const override;
    Event<>& OnRewardOpen() override { return onRewardOpen_; }
    void ShowRewardedInterstitialAd(AdRewardCallback rewardCallBack) override;
    Event<bool>& OnBannerShowingChanged() override { return onBannerShowingChanged_; }

    // Banner state; the setters raise OnBannerShowingChanged(needed and loaded).
    bool BannerNeedShowing() const { return bannerNeedShowing_; }
    void SetBannerNeedShowing(bool value);
    bool BannerLoaded() const { return bannerLoaded_; }
    void SetBannerLoaded(bool value);

    bool InterstitialAutoShowReady() const;
    void ShowInterstitialAutoShow(AdCallback callBackOpen, AdCallback callBackFailedToOpen,
                                  AdCallback callBackClose);

    bool IsAppOpenAdReady() const;
    void ShowOpenAppAd() { ShowOpenAppAd(nullptr, nullptr, nullptr); }
    void ShowOpenAppAd(AdCallback callBackAdOpen, AdCallback callBackAdClose,
                       AdCallback callBackAdFailedOpen);

    // The wait before the next retry of a key ("Banner", "Interstitial", "InterstitialAutoShow",
    // "Reward", "OpenAd"); 4 before its first failure.
    double RetryDelay(const std::string& key) const;
    std::size_t QueuedLoads() const { return queueDelayAction_.size(); }
    DateTime AppOpenExpireTime() const { return appOpenExpireTime; }

  private:
    struct FullScreenCallbacks {
        AdCallback open, failedToOpen, close, cancel, success;
    };

    void OnMain(std::function<void()> action);
    void AddToDelayQueue(std::function<void()> action);
    void RunQueue();
    void ReloadAdsOnFailed(const std::string& key, std::function<void()> load);

    void LoadBanner();
    void LoadInterstitial();
    void LoadInterstitialAutoShow();
    void LoadInterstitialOf(bool autoShow);
    void LoadReward();
    void LoadRewardedInterstitial();
    void LoadAppOpenAd();
    void ShowInterstitialOf(bool autoShow, AdCallback open, AdCallback failed, AdCallback close);

    AdsManagerConfig config_;
    Deps deps_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);

    bool queueStarted_ = false;
    std::deque<std::function<void()>> queueDelayAction_;
    std::map<std::string, double> dictionaryDelayTime_;

    std::unique_ptr<IBannerAd> bannerView_;
    bool bannerNeedShowing_ = false;
    bool bannerLoaded_ = false;

    std::shared_ptr<IFullScreenAd> interstitialAd_;
    std::shared_ptr<IFullScreenAd> interstitialAdAutoShow_;
    FullScreenCallbacks interstitialCallbacks_;
    FullScreenCallbacks interstitialAutoShowCallbacks_;

    std::shared_ptr<IFullScreenAd> rewardedAd_;
    FullScreenCallbacks rewardCallbacks_;
    bool gotReward_ = false;

    std::shared_ptr<IFullScreenAd> rewardedInterstitialAd_;

    std::shared_ptr<IFullScreenAd> appOpenAd_;
    FullScreenCallbacks appOpenCallbacks_;
    DateTime appOpenExpireTime;

    Event<> onRewardLoaded_;
    Event<> onRewardOpen_;
    Event<> onAdsClicked_;
    Event<bool> onBannerShowingChanged_;
};

}  // namespace Packs
