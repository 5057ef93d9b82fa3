#pragma once
// IAdProvider: the ad source under AdsManager, in five formats. A provider may report from any
// thread (its own context); AdsManager forwards every report to the main thread before it touches
// state. Events are raised by the provider; AdsManager subscribes right after it receives an ad.
//
//   provider.Load(AdFormat::Interstitial, unitId, [](std::shared_ptr<IFullScreenAd> ad, AdError error)
//   {...});

#include <functional>
#include <memory>
#include <string>

#include "core/event.h"
#include "services/ad_types.h"

namespace Packs {

// A loaded interstitial, rewarded, rewarded-interstitial or app-open ad.
class IFullScreenAd {
  public:
    virtual ~IFullScreenAd() = default;
    virtual AdFormat Format() const = 0;
    // Loaded, not shown yet and not destroyed.
    virtual bool CanShowAd() const = 0;
    // Presents the ad. Rewarded kinds report an earned reward through onReward (any thread).
    virtual void Show(AdRewardCallback onReward) = 0;
    virtual void Destroy() = 0;

    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<AdError> OnAdFullScreenContentFailed;
    Event<> OnAdImpressionRecorded;
    Event<AdPaidValue> OnAdPaid;
};

// A banner strip across the full screen width, anchored at a position.
class IBannerAd {
  public:
    virtual ~IBannerAd() = default;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    // The strip's height in screen pixels; 0 before it is loaded.
    virtual float HeightInPixels() const = 0;

    Event<> OnBannerAdLoaded;
    Event<AdError> OnBannerAdLoadFailed;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
};

class IAdProvider {
  public:
    // The ad, or null and the error.
    using LoadCallback = std::function<void(std::shared_ptr<IFullScreenAd> ad, AdError error)>;

    virtual ~IAdProvider() = default;
    // Prepares the provider; done receives a status text.
    virtual void Initialize(std::function<void(const std::string& status)> done) = 0;
    virtual std::unique_ptr<IBannerAd> CreateBanner(const std::string& unitId, AdPosition position) = 0;
    // Loads one full-screen ad (format other than Banner).
    virtual void Load(AdFormat format, const std::string& unitId, LoadCallback done) = 0;
};

}  // namespace Packs
