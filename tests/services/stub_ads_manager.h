/*
 * Shows no ads: a test sets the ready flags, lets the component under test call in, and then plays
 * the ad's course by invoking the stored reward callbacks or raising the public events. Nothing
 * fires by itself, so the test decides the order of open, success and close.
 */
#pragma once
// StubAdsManager: an IAdsManager whose readiness a test sets and which keeps the callbacks of the
// last show call, for the components that sit on the facade.

#include "services/i_ads_manager.h"

namespace PackTests {

class StubAdsManager : public Packs::IAdsManager {
  public:
    bool interstitialReady = false;
    bool rewardReady = false;
    int interstitialShows = 0;
    Packs::AdCallback rewardOpen, rewardFailed, rewardClose, rewardCancel, rewardSuccess;

    Packs::Event<>& OnRewardLoaded() override { return rewardLoaded; }
    Packs::Event<>& OnAdsClicked() override { return clicked; }
    bool BannerShowing() const override { return false; }
    void Init() override {}
    void ShowInterstitial(Packs::AdCallback, Packs::AdCallback, Packs::AdCallback) override {
        // The three callbacks are dropped, so an interstitial can be counted but not played
        // through.
        ++interstitialShows;
    }
    void ShowBanner() override {}
    void HideBanner() override {}
    bool RewardVideoReady() const override { return rewardReady; }
    bool InterstitialReady() const override { return interstitialReady; }
    void ShowReward(Packs::AdCallback open, Packs::AdCallback failed, Packs::AdCallback close,
                    Packs::AdCallback cancel, Packs::AdCallback success) override {
        // Each call replaces the previous set, so invoke these before the next ShowReward if the
        // earlier ad still matters.
        rewardOpen = open;
        rewardFailed = failed;
        rewardClose = close;
        rewardCancel = cancel;
        rewardSuccess = success;
    }
    float GetBannerHeightInPixels() const override { return 0; }
    Packs::Event<>& OnRewardOpen() override { return rewardOpened; }
    void ShowRewardedInterstitialAd(Packs::AdRewardCallback) override {}
    Packs::Event<bool>& OnBannerShowingChanged() override { return bannerChanged; }

    // The accessors above return these same objects, so raising one here reaches whoever
    // subscribed through the interface.
    Packs::Event<> rewardLoaded, clicked, rewardOpened;
    Packs::Event<bool> bannerChanged;
};

}  // namespace PackTests
