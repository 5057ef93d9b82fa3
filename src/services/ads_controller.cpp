/*
 * Decides when full-screen ads may appear and leaves the showing to the ads manager. The entry
 * points for a click, an automatic show and the next game check their switch and the win count,
 * then the interval since the last recorded interstitial is tested. That time lives in the
 * settings and is shared by all of these paths and the app-open ad.
 */
#include "services/ads_controller.h"

#include "core/log.h"

namespace Packs {

AdsController::AdsController(AdsManager& adsManager, Settings settings, const IServiceClock& clock,
                             MainThreadDispatcher& dispatcher, Event<AppState>* appStateChanged)
    : adsManager_(adsManager),
      settings_(settings),
      clock_(clock),
      dispatcher_(dispatcher),
      appStateChanged_(appStateChanged) {}

AdsController::~AdsController() = default;

void AdsController::Init() {
    adsManager_.Init();
    // A repeated Init keeps the existing subscription, so one state change is not handled twice.
    if (appStateChanged_ && !appStateSubscription_.Active()) {
        appStateSubscription_ =
            appStateChanged_->Scoped([this](AppState state) { OnAppStateChanged(state); });
    }
}

int AdsController::DeltaTimeShowInterstitial() const {
    return settings_.deltaTimeShowInterstitialConfig.Value();
}

float AdsController::LastTimeShowInterstitial() const {
    return settings_.lastTimeShowInterstitial.Value();
}

bool AdsController::IntervalPassed() {
    // Strictly greater: with an interval of 30 and a last show at 100, time 130 is still refused
    // and 131 passes.
    return DeltaTimeShowInterstitial() < GetTime() - LastTimeShowInterstitial();
}

bool AdsController::isAllowShowInterstitialByWinCount() {
    // Without a win counter there is no win condition.
    return settings_.winCountAskForShowInterstitial == nullptr ||
           settings_.winCountAskForShowInterstitial->Value() >= kMinWinsForInterstitial;
}

void AdsController::ShowInterstitial() {
    const bool ready = adsManager_.InterstitialReady();
    if (ready && IntervalPassed()) {
        adsManager_.ShowInterstitial(nullptr, nullptr, nullptr);
        // Recorded right after the show call, without waiting for the ad to close, so the next
        // interval starts here.
        settings_.lastTimeShowInterstitial.SetValue(static_cast<float>(GetTime()));
        return;
    }
    Log::Info(
        "Cannot Show Interstitial Because: adsManager.InterstitialReady() && GetTime() - "
        "_lastTimeShowInterstitial > "
        "deltaTimeShowInterstitial => {0} && {1} - {2} > {3}",
        ready, GetTime(), LastTimeShowInterstitial(), DeltaTimeShowInterstitial());
}

void AdsController::ShowInterstitialAutoShow() {
    if (!adsManager_.InterstitialAutoShowReady() || !IntervalPassed()) return;
    adsManager_.ShowInterstitialAutoShow(nullptr, nullptr, nullptr);
    // Written with its own value: the interval keeps running, the automatic timer restarts.
    settings_.lastTimeShowInterstitial.SetValue(settings_.lastTimeShowInterstitial.Value());
}

void AdsController::ShowInterstitialByClick() {
    if (settings_.showAdsClick.Value() && isAllowShowInterstitialByWinCount()) {
        ShowInterstitial();
    }
}

void AdsController::ShowInterstitialByAuto() {
    if (!(settings_.showAdsClick.Value() && isAllowShowInterstitialByWinCount())) return;
    if (adsManager_.InterstitialAutoShowReady()) {
        ShowInterstitialAutoShow();
    } else {
        // The fallback is an ordinary interstitial, which restarts the interval, unlike the
        // automatic one.
        ShowInterstitial();
    }
}

void AdsController::ShowInterstitialByNextGame() {
    if (settings_.showAdsNextGame.Value() && isAllowShowInterstitialByWinCount()) {
        ShowInterstitial();
    }
}

void AdsController::OnAppStateChanged(AppState state) {
    Log::Info("OnAppStateChanged App State is {0}", ToString(state));
    std::weak_ptr<int> weak = life_;
    // The task runs later from the dispatcher, when this controller may be gone; the weak pointer
    // is tested before any member is touched.
    dispatcher_.Enqueue([this, weak, state] {
        if (weak.expired() || state != AppState::Foreground) return;
        // A missing allowOpenAppAd setting means no app-open ad, whereas a missing win counter
        // lets it through.
        if (IntervalPassed() && settings_.allowOpenAppAd && settings_.allowOpenAppAd->Value() > 0 &&
            isAllowShowInterstitialByWinCount()) {
            adsManager_.ShowOpenAppAd();
        }
    });
}

}  // namespace Packs
