/*
 * Loads ads of several kinds ahead of time and shows them on request. Init fills a queue that
 * starts one entry about every second, and a failed load of the banner, an interstitial, the
 * rewarded or the app-open ad returns to it after a growing wait. An interstitial, rewarded or
 * app-open show call stores its callbacks in the slot of its kind, and the handlers subscribed at
 * load time read that slot when the ad reports. Reports that change state pass through ToMain:
 * they run on the main thread and are dropped once the destructor has reset life_.
 */
#include "services/ads_manager.h"

#include "core/log.h"

namespace Packs {

namespace {
constexpr double kQueueStepSeconds = 1.0;
constexpr double kFirstRetryDelay = 4.0;
// Tested before doubling, so it is not the longest wait: 16 is below 30 and becomes 32, and 32 is
// left as it is.
constexpr double kRetryDoublingLimit = 30.0;
constexpr double kRewardCloseGraceSeconds = 0.2;

void Call(const AdCallback& callback) {
    if (callback) callback();
}

// Wraps a handler so that a report from the provider's context runs on the main thread, and not at
// all once the manager is gone.
template <typename... Args, typename F>
std::function<void(Args...)> ToMain(const std::shared_ptr<int>& life, MainThreadDispatcher& dispatcher, F f) {
    std::weak_ptr<int> weak = life;
    MainThreadDispatcher* d = &dispatcher;
    return [weak, d, f](Args... args) {
        if (weak.expired()) return;
        // The arguments are captured by copy, even when Args is a const reference as for the
        // status text in Init, because the provider's object may be gone when the dispatcher runs
        // this. life_ is tested again since the manager can be destroyed between the two steps.
        d->Enqueue([weak, f, args...] {
            if (!weak.expired()) f(args...);
        });
    };
}
}  // namespace

AdsManager::AdsManager(AdsManagerConfig config, Deps deps) : config_(std::move(config)), deps_(deps) {}

AdsManager::~AdsManager() {
    // Reset first, so that whatever the banner reports while it is destroyed below, and the
    // reports still waiting in the dispatcher, are dropped by ToMain.
    life_.reset();
    // The pacing task, the retries and the delayed close of the rewarded ad capture this and do
    // not test life_, so they have to be cancelled by owner here.
    deps_.timers.CancelOwner(this);
    if (bannerView_) bannerView_->Destroy();
}

// Test ids win over the platform. Every platform other than IPhone, Desktop included, takes the
// Android id, and the other id methods choose in the same way.
std::string AdsManager::BannerId() const {
    if (config_.useTestAdIds) return BANNER_ID_TEST;
    return deps_.platform == RuntimePlatform::IPhone ? config_.iosBannerId : config_.androidBannerId;
}
std::string AdsManager::InterstitialId() const {
    if (config_.useTestAdIds) return INTERSTITIAL_ID_TEST;
    return deps_.platform == RuntimePlatform::IPhone ? config_.iosInterstitialId
                                                     : config_.androidInterstitialId;
}
// An empty result means that no separate auto-show unit is configured, and Init then queues no
// load of its own for it.
std::string AdsManager::InterstitialIdAutoShow() const {
    if (config_.useTestAdIds) return INTERSTITIAL_ID_TEST;
    return deps_.platform == RuntimePlatform::IPhone ? config_.iosInterstitialIdAutoShow
                                                     : config_.androidInterstitialIdAutoShow;
}
std::string AdsManager::RewardId() const {
    if (config_.useTestAdIds) return REWARD_ID_TEST;
    return deps_.platform == RuntimePlatform::IPhone ? config_.iosRewardId : config_.androidRewardId;
}
std::string AdsManager::RewardInterstitialId() const {
    if (config_.useTestAdIds) return REWARD_ID_TEST;
    return deps_.platform == RuntimePlatform::IPhone ? config_.iosRewardInterstitialId
                                                     : config_.androidRewardInterstitialId;
}
std::string AdsManager::OpenAppAdsId() const {
    if (config_.useTestAdIds) return OPEN_APP_ID_TEST;
    return deps_.platform == RuntimePlatform::IPhone ? config_.iosOpenAppAdsId : config_.androidOpenAppAdsId;
}

void AdsManager::OnMain(std::function<void()> action) {
    std::weak_ptr<int> weak = life_;
    deps_.dispatcher.Enqueue([weak, action = std::move(action)] {
        if (!weak.expired()) action();
    });
}

// With enableAds off nothing is requested and the ready checks stay false. Otherwise the loads are
// only queued here and run in this order: with both optional ids set, the banner is requested
// after about 1 second and the app-open ad after about 6.
void AdsManager::Init() {
    if (!config_.enableAds) return;
    deps_.provider.Initialize(
        ToMain<const std::string&>(life_, deps_.dispatcher, [](const std::string& status) {
            Log::Info("Mobile Ads Initialized{0}", status.empty() ? std::string() : " " + status);
        }));
    AddToDelayQueue([this] { LoadBanner(); });
    AddToDelayQueue([this] { LoadInterstitial(); });
    if (!InterstitialIdAutoShow().empty()) AddToDelayQueue([this] { LoadInterstitialAutoShow(); });
    AddToDelayQueue([this] { LoadReward(); });
    AddToDelayQueue([this] { LoadRewardedInterstitial(); });
    if (!OpenAppAdsId().empty()) AddToDelayQueue([this] { LoadAppOpenAd(); });
}

// ---- request queue and retries ------------------------------------------------------------------

void AdsManager::AddToDelayQueue(std::function<void()> action) {
    // One pacing task serves the manager for its whole life, since RunQueue sets its own next run.
    // Without this flag each added load would start another chain, and the queue would empty
    // faster than one entry a second.
    if (!queueStarted_) {
        // The pacing task starts at once: it finds the queue empty and waits its first second.
        queueStarted_ = true;
        deps_.timers.After(
            kQueueStepSeconds, [this] { RunQueue(); }, this);
    }
    queueDelayAction_.push_back(std::move(action));
}

void AdsManager::RunQueue() {
    if (!queueDelayAction_.empty()) {
        auto action = std::move(queueDelayAction_.front());
        queueDelayAction_.pop_front();
        if (action) action();
    }
    // Set again even when the queue was empty, or loads added later would never run: queueStarted_
    // stays true and AddToDelayQueue starts no second task.
    deps_.timers.After(
        kQueueStepSeconds, [this] { RunQueue(); }, this);
}

void AdsManager::ReloadAdsOnFailed(const std::string& key, std::function<void()> load) {
    // try_emplace stores 4 at the first failure of a key and leaves a stored value alone. This
    // wait uses the value as it is now; the doubling below is for the next failure.
    const double delay = dictionaryDelayTime_.try_emplace(key, kFirstRetryDelay).first->second;
    deps_.timers.After(
        delay,
        [this, key, load = std::move(load)] {
            // The load joins the back of the queue instead of running here, so a retry keeps the
            // pacing and may wait longer than its delay.
            AddToDelayQueue(load);
            double& current = dictionaryDelayTime_[key];
            if (current < kRetryDoublingLimit) current *= 2;
        },
        this);
}

double AdsManager::RetryDelay(const std::string& key) const {
    // Uses find, not operator[], so that asking about a key that has not failed adds no entry.
    auto it = dictionaryDelayTime_.find(key);
    return it == dictionaryDelayTime_.end() ? kFirstRetryDelay : it->second;
}

// ---- banner -------------------------------------------------------------------------------------

void AdsManager::LoadBanner() {
    if (bannerView_) {
        bannerView_->Destroy();
        bannerView_.reset();
    }
    bannerView_ = deps_.provider.CreateBanner(BannerId(), config_.bannerPosition);
    if (!bannerView_) return;
    IBannerAd* view = bannerView_.get();
    view->OnAdFullScreenContentOpened.Subscribe(
        ToMain<>(life_, deps_.dispatcher, [this] { onAdsClicked_.Raise(); }));
    view->OnBannerAdLoadFailed.Subscribe(ToMain<AdError>(life_, deps_.dispatcher, [this](AdError error) {
        Log::Warning("Banner failed to load: {0}", error.message);
        ReloadAdsOnFailed("Banner", [this] { LoadBanner(); });
    }));
    // bannerLoaded_ is set first, so the raised value equals needed and loaded, and
    // BannerShowing() agrees with it for a listener that asks.
    view->OnBannerAdLoaded.Subscribe(ToMain<>(life_, deps_.dispatcher, [this] {
        bannerLoaded_ = true;
        onBannerShowingChanged_.Raise(bannerNeedShowing_);
    }));
    view->OnAdFullScreenContentClosed.Subscribe(ToMain<>(life_, deps_.dispatcher, [this] {
        bannerLoaded_ = false;
        onBannerShowingChanged_.Raise(false);
    }));
    view->Load();
    // A new view must follow the current wish: a banner that nobody has asked for yet, or that
    // HideBanner put away before a reload, stays hidden.
    if (!bannerNeedShowing_) view->Hide();
}

// The flag makes a repeated call do nothing, so it raises no second event. A call before the
// banner has loaded raises false; the load handler raises true later, because bannerNeedShowing_
// is remembered.
void AdsManager::ShowBanner() {
    if (bannerNeedShowing_) return;
    if (bannerView_) bannerView_->Show();
    bannerNeedShowing_ = true;
    onBannerShowingChanged_.Raise(bannerLoaded_);
}

void AdsManager::HideBanner() {
    if (!bannerNeedShowing_) return;
    if (bannerView_) bannerView_->Hide();
    bannerNeedShowing_ = false;
    onBannerShowingChanged_.Raise(false);
}

void AdsManager::SetBannerNeedShowing(bool value) {
    bannerNeedShowing_ = value;
    onBannerShowingChanged_.Raise(bannerNeedShowing_ && bannerLoaded_);
}

void AdsManager::SetBannerLoaded(bool value) {
    bannerLoaded_ = value;
    onBannerShowingChanged_.Raise(bannerNeedShowing_ && bannerLoaded_);
}

float AdsManager::GetBannerHeightInPixels() const {
    return bannerView_ ? bannerView_->HeightInPixels() : 0.0f;
}

// ---- interstitials ------------------------------------------------------------------------------

void AdsManager::LoadInterstitial() {
    if (interstitialAd_) {
        interstitialAd_->Destroy();
        interstitialAd_.reset();
    }
    LoadInterstitialOf(false);
    if (!InterstitialIdAutoShow().empty()) LoadInterstitialOf(true);
}

void AdsManager::LoadInterstitialAutoShow() {
    if (interstitialAdAutoShow_) {
        interstitialAdAutoShow_->Destroy();
        interstitialAdAutoShow_.reset();
    }
    LoadInterstitialOf(true);
}

void AdsManager::LoadInterstitialOf(bool autoShow) {
    const std::string unitId = autoShow ? InterstitialIdAutoShow() : InterstitialId();
    deps_.provider.Load(
        AdFormat::Interstitial, unitId,
        ToMain<std::shared_ptr<IFullScreenAd>, AdError>(
            life_, deps_.dispatcher, [this, autoShow](std::shared_ptr<IFullScreenAd> ad, AdError error) {
                auto& held = autoShow ? interstitialAdAutoShow_ : interstitialAd_;
                // This refers to a member, not to a copy. The handlers below capture it by
                // reference and outlive this lambda, yet they run only while life_ exists, and
                // they see the callbacks of the latest show call instead of those set when the ad
                // loaded.
                auto& callbacks = autoShow ? interstitialAutoShowCallbacks_ : interstitialCallbacks_;
                const char* key = autoShow ? "InterstitialAutoShow" : "Interstitial";
                // Assigned before the test, so a failed load empties the slot and the ready check
                // answers false until a later load succeeds.
                held = ad;
                if (!ad) {
                    Log::Warning("{0} failed to load: {1}", key, error.message);
                    ReloadAdsOnFailed(key, [this, autoShow] {
                        if (autoShow)
                            LoadInterstitialAutoShow();
                        else
                            LoadInterstitial();
                    });
                    return;
                }
                ad->OnAdFullScreenContentClosed.Subscribe(
                    ToMain<>(life_, deps_.dispatcher, [this, autoShow, &callbacks] {
                        // Only queued, so the new load, which destroys the held ad, runs in a
                        // later queue step, after the caller's close callback has returned.
                        AddToDelayQueue([this, autoShow] {
                            if (autoShow)
                                LoadInterstitialAutoShow();
                            else
                                LoadInterstitial();
                        });
                        Call(callbacks.close);
                    }));
                ad->OnAdFullScreenContentOpened.Subscribe(
                    ToMain<>(life_, deps_.dispatcher, [&callbacks] { Call(callbacks.open); }));
                // A failed presentation would leave the ad unusable for the rest of the run: report
                // it to the caller and load a fresh one.
                ad->OnAdFullScreenContentFailed.Subscribe(
                    ToMain<AdError>(life_, deps_.dispatcher, [this, autoShow, &callbacks](AdError e) {
                        Log::Warning("Interstitial failed to show: {0}", e.message);
                        AddToDelayQueue([this, autoShow] {
                            if (autoShow)
                                LoadInterstitialAutoShow();
                            else
                                LoadInterstitial();
                        });
                        Call(callbacks.failedToOpen);
                    }));
            }));
}

bool AdsManager::InterstitialReady() const {
    return interstitialAd_ && interstitialAd_->CanShowAd();
}

bool AdsManager::InterstitialAutoShowReady() const {
    return interstitialAdAutoShow_ && interstitialAdAutoShow_->CanShowAd();
}

void AdsManager::ShowInterstitial(AdCallback callBackOpen, AdCallback callBackFailedToOpen,
                                  AdCallback callBackClose) {
    ShowInterstitialOf(false, std::move(callBackOpen), std::move(callBackFailedToOpen),
                       std::move(callBackClose));
}

void AdsManager::ShowInterstitialAutoShow(AdCallback callBackOpen, AdCallback callBackFailedToOpen,
                                          AdCallback callBackClose) {
    ShowInterstitialOf(true, std::move(callBackOpen), std::move(callBackFailedToOpen),
                       std::move(callBackClose));
}

void AdsManager::ShowInterstitialOf(bool autoShow, AdCallback open, AdCallback failed, AdCallback close) {
    // Returns without any callback, unlike ShowReward and ShowOpenAppAd, which report a failed
    // opening. A caller that waits for an answer has to ask InterstitialReady() or
    // InterstitialAutoShowReady() first.
    if (autoShow ? !InterstitialAutoShowReady() : !InterstitialReady()) return;
    auto& callbacks = autoShow ? interstitialAutoShowCallbacks_ : interstitialCallbacks_;
    // Stored before Show, because the handlers read this slot as soon as the ad reports. The
    // members are in the order open, failedToOpen, close, cancel, success; interstitials leave the
    // last two empty.
    callbacks = FullScreenCallbacks{std::move(open), std::move(failed), std::move(close), nullptr, nullptr};
    (autoShow ? interstitialAdAutoShow_ : interstitialAd_)->Show(nullptr);
}

// ---- rewarded -----------------------------------------------------------------------------------

void AdsManager::LoadReward() {
    deps_.provider.Load(
        AdFormat::Rewarded, RewardId(),
        ToMain<std::shared_ptr<IFullScreenAd>, AdError>(
            life_, deps_.dispatcher, [this](std::shared_ptr<IFullScreenAd> ad, AdError error) {
                if (!ad) {
                    Log::Warning("Reward failed to load: {0}", error.message);
                    ReloadAdsOnFailed("Reward", [this] { LoadReward(); });
                    return;
                }
                // Replaced only on success: the previous ad is neither destroyed nor cleared by
                // LoadReward, and a failed load leaves it in its slot.
                rewardedAd_ = ad;
                onRewardLoaded_.Raise();
                // With a close at 10.0 s and the reward at 10.1 s, gotReward_ is true when the
                // timer fires at 10.2 s, so close is called and cancel is not. Without a reward,
                // cancel comes first and then close.
                ad->OnAdFullScreenContentClosed.Subscribe(ToMain<>(life_, deps_.dispatcher, [this] {
                    // A reward reported just after the close still counts.
                    deps_.timers.After(
                        kRewardCloseGraceSeconds,
                        [this] {
                            if (!gotReward_) Call(rewardCallbacks_.cancel);
                            Call(rewardCallbacks_.close);
                            AddToDelayQueue([this] { LoadReward(); });
                        },
                        this);
                }));
                ad->OnAdFullScreenContentFailed.Subscribe(
                    ToMain<AdError>(life_, deps_.dispatcher, [this](AdError e) {
                        Log::Warning("Rewarded ad failed to show: {0}", e.message);
                        Call(rewardCallbacks_.failedToOpen);
                        AddToDelayQueue([this] { LoadReward(); });
                    }));
                ad->OnAdFullScreenContentOpened.Subscribe(ToMain<>(life_, deps_.dispatcher, [this] {
                    onRewardOpen_.Raise();
                    // Cleared at every opening, or a reward from the previous show would suppress
                    // the cancel report of this one.
                    gotReward_ = false;
                    Call(rewardCallbacks_.open);
                }));
            }));
}

bool AdsManager::RewardVideoReady() const {
    return rewardedAd_ && rewardedAd_->CanShowAd();
}

void AdsManager::ShowReward(AdCallback callBackRewardOpen, AdCallback callBackRewardFailedToOpen,
                            AdCallback callBackRewardClose, AdCallback callBackRewardCancel,
                            AdCallback callBackRewardSuccess) {
    if (!RewardVideoReady()) {
        Call(callBackRewardFailedToOpen);
        return;
    }
    rewardCallbacks_ = FullScreenCallbacks{
        std::move(callBackRewardOpen), std::move(callBackRewardFailedToOpen), std::move(callBackRewardClose),
        std::move(callBackRewardCancel), std::move(callBackRewardSuccess)};
    // The reward is reported from the provider's context; it is logged there and handled on the
    // main thread, in order after the opening and before the close (which waits a little longer).
    auto onMain = ToMain<AdReward>(life_, deps_.dispatcher, [this](AdReward) {
        gotReward_ = true;
        Call(rewardCallbacks_.success);
        onAdsClicked_.Raise();
    });
    rewardedAd_->Show([onMain](const AdReward& reward) {
        Log::Info("Rewarded ad rewarded the user. Type: {0}, amount: {1}.", reward.type, reward.amount);
        onMain(reward);
    });
}

// ---- rewarded interstitial ----------------------------------------------------------------------

void AdsManager::LoadRewardedInterstitial() {
    if (rewardedInterstitialAd_) {
        rewardedInterstitialAd_->Destroy();
        rewardedInterstitialAd_.reset();
    }
    deps_.provider.Load(
        AdFormat::RewardedInterstitial, RewardInterstitialId(),
        ToMain<std::shared_ptr<IFullScreenAd>, AdError>(
            life_, deps_.dispatcher, [this](std::shared_ptr<IFullScreenAd> ad, AdError error) {
                if (!ad) {
                    Log::Error("Rewarded interstitial ad failed to load an ad with error : {0}",
                               error.message);
                    return;
                }
                rewardedInterstitialAd_ = ad;
                // These handlers only write to the log and touch no member, so they are subscribed
                // directly, without ToMain.
                ad->OnAdFullScreenContentOpened.Subscribe(
                    [] { Log::Info("Rewarded interstitial ad opened."); });
                ad->OnAdFullScreenContentClosed.Subscribe(
                    [] { Log::Info("Rewarded interstitial ad closed."); });
                ad->OnAdFullScreenContentFailed.Subscribe(
                    [](AdError e) { Log::Info("Rewarded interstitial ad failed to show: {0}", e.message); });
                ad->OnAdImpressionRecorded.Subscribe(
                    [] { Log::Info("Rewarded interstitial ad recorded an impression."); });
                ad->OnAdPaid.Subscribe([](AdPaidValue v) {
                    Log::Info("Rewarded interstitial ad paid {0} {1}.", v.valueMicros, v.currencyCode);
                });
            }));
}

void AdsManager::ShowRewardedInterstitialAd(AdRewardCallback rewardCallBack) {
    if (!rewardedInterstitialAd_) return;
    // The callback travels inside the handler instead of a member slot, so a later show call
    // cannot replace it. An empty one is accepted, and the reward is then ignored.
    auto onMain = ToMain<AdReward>(life_, deps_.dispatcher, [rewardCallBack](AdReward reward) {
        if (rewardCallBack) rewardCallBack(reward);
    });
    rewardedInterstitialAd_->Show([onMain](const AdReward& reward) { onMain(reward); });
}

// ---- app-open -----------------------------------------------------------------------------------

void AdsManager::LoadAppOpenAd() {
    if (appOpenAd_) {
        appOpenAd_->Destroy();
        appOpenAd_.reset();
    }
    Log::Info("Loading the app open ad.");
    deps_.provider.Load(
        AdFormat::AppOpen, OpenAppAdsId(),
        ToMain<std::shared_ptr<IFullScreenAd>, AdError>(
            life_, deps_.dispatcher, [this](std::shared_ptr<IFullScreenAd> ad, AdError error) {
                if (!ad) {
                    Log::Error("app open ad failed to load an ad with error : {0}", error.message);
                    ReloadAdsOnFailed("OpenAd", [this] { LoadAppOpenAd(); });
                    return;
                }
                Log::Info("_callbackOpenAppAdsLoadAd SUCCESS : ");
                // Counted from the moment the loaded ad is handled, not from the request or the
                // show: an ad that arrives at 10:00 may be shown until just before 14:00.
                appOpenExpireTime = deps_.clock.Now().AddSeconds(kAppOpenLifetimeSeconds);
                appOpenAd_ = ad;
                ad->OnAdFullScreenContentOpened.Subscribe(
                    ToMain<>(life_, deps_.dispatcher, [this] { Call(appOpenCallbacks_.open); }));
                ad->OnAdFullScreenContentClosed.Subscribe(ToMain<>(life_, deps_.dispatcher, [this] {
                    Call(appOpenCallbacks_.close);
                    AddToDelayQueue([this] { LoadAppOpenAd(); });
                }));
                ad->OnAdFullScreenContentFailed.Subscribe(
                    ToMain<AdError>(life_, deps_.dispatcher, [this](AdError e) {
                        Log::Warning("App open ad failed to show: {0}", e.message);
                        Call(appOpenCallbacks_.failedToOpen);
                        AddToDelayQueue([this] { LoadAppOpenAd(); });
                    }));
                ad->OnAdPaid.Subscribe([](AdPaidValue v) {
                    Log::Info("OpenAdsAdOnOnPaidEvent:| {0} | {1} | {2}", v.valueMicros, v.currencyCode,
                              v.precision);
                });
            }));
}

bool AdsManager::IsAppOpenAdReady() const {
    return appOpenAd_ && deps_.clock.Now() < appOpenExpireTime;
}

void AdsManager::ShowOpenAppAd(AdCallback callBackAdOpen, AdCallback callBackAdClose,
                               AdCallback callBackAdFailedOpen) {
    if (!IsAppOpenAdReady()) {
        Call(callBackAdFailedOpen);
        return;
    }
    // The parameters come as open, close, failed, while the struct holds open, failed, close, so
    // the last two change places here. Passing them in parameter order would compile and report
    // the wrong event.
    appOpenCallbacks_ = FullScreenCallbacks{std::move(callBackAdOpen), std::move(callBackAdFailedOpen),
                                            std::move(callBackAdClose), nullptr, nullptr};
    appOpenAd_->Show(nullptr);
}

}  // namespace Packs
