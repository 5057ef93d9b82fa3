#pragma once
// RateConfig: the rating entry point that buttons and prompts call. With a registered InAppRating
// it asks for the in-app review; otherwise it opens the store page and raises onOpenRateLink.

#include <string>

#include "core/event.h"
#include "engine/i_device.h"
#include "engine/i_prefs.h"
#include "services/link_opener.h"
#include "services/store_link.h"

namespace Packs {

class InAppRating;

class RateConfig {
  public:
    static constexpr const char* kShowedRateAskKey = "Showed_Rate_Ask";

    RateConfig(LinkOpener& opener, IPrefs& prefs, RuntimePlatform platform, StoreLink storeLink)
        : opener_(opener), prefs_(prefs), platform_(platform), storeLink_(std::move(storeLink)) {}

    std::string iosLink;
    // When the review cannot run (no store on this machine), open the store page instead.
    bool reviewFallbackToStorePage = false;
    Event<> onOpenRateLink;
    InAppRating* Instance = nullptr;

    bool IosShowedRateAsk() const { return prefs_.GetInt(kShowedRateAskKey, 0) == 1; }
    void SetIosShowedRateAsk(bool value) { prefs_.SetInt(kShowedRateAskKey, value ? 1 : 0); }

    void RateAndReview();
    // Opens the rating link and raises onOpenRateLink (not when the link could not be opened).
    void OpenRateLink();
    void OpenDirectInStoreApp();
    // The store page, or iosLink on iOS.
    std::string GetLink() const;
    const StoreLink& Store() const { return storeLink_; }
    RuntimePlatform Platform() const { return platform_; }
    LinkOpener& Opener() { return opener_; }

  private:
    LinkOpener& opener_;
    IPrefs& prefs_;
    RuntimePlatform platform_;
    StoreLink storeLink_;
};

}  // namespace Packs
