#pragma once
// InAppRating: the in-app review. While enabled it is the rating entry's Instance. A review that
// succeeds raises rateInAppSuccessEvent; one that fails opens the store page only when asked to.

#include <memory>

#include "core/event.h"
#include "services/i_review_service.h"
#include "services/rate_config.h"

namespace Packs {

class InAppRating {
  public:
    InAppRating(RateConfig& rateConfig, IReviewService& review) : rateConfig_(rateConfig), review_(review) {}
    ~InAppRating() { OnDisable(); }

    void OnEnable() { rateConfig_.Instance = this; }
    void OnDisable() {
        if (rateConfig_.Instance == this) rateConfig_.Instance = nullptr;
    }

    void RateAndReview() { RequestRateAndReview(rateConfig_.reviewFallbackToStorePage); }
    void RequestRateAndReview(bool isDirectOpenIfFalse);
    void DirectlyOpen() { rateConfig_.OpenDirectInStoreApp(); }

    Event<> rateInAppSuccessEvent;

  private:
    RateConfig& rateConfig_;
    IReviewService& review_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace Packs
