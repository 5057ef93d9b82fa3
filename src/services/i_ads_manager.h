#pragma once
// IAdsManager: what screens and views ask of the advertising facade (AdsManager implements it).
// The events are raised on the main thread.

#include "core/event.h"
#include "services/ad_types.h"

namespace Packs {

class IAdsManager {
  public:
    virtual ~IAdsManager() = default;

    virtual Event<>& OnRewardLoaded() = 0;
    virtual Event<>& OnAdsClicked() = 0;
    // The banner is loaded and wanted.
    virtual bool BannerShowing() const = 0;
    virtual void Init() = 0;
    virtual void ShowInterstitial(AdCallback callBackOpen, AdCallback callBackFailedToOpen,
                                  AdCallback callBackClose) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool RewardVideoReady() const = 0;
    virtual bool InterstitialReady() const = 0;
    virtual void ShowReward(AdCallback callBackRewardOpen, AdCallback callBackRewardFailedToOpen,
                            AdCallback callBackRewardClose, AdCallback callBackRewardCancel,
                            AdCallback callBackRewardSuccess) = 0;
    virtual float GetBannerHeightInPixels() const = 0;
    virtual Event<>& OnRewardOpen() = 0;
    virtual void ShowRewardedInterstitialAd(AdRewardCallback rewardCallBack) = 0;
    // Argument: the banner is visible now.
    virtual Event<bool>& OnBannerShowingChanged() = 0;
};

}  // namespace Packs
