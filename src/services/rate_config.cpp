/*
 * Chooses the rating link by platform and routes a rating request to the registered Instance or,
 * without one, to the link opener.
 */
#include "services/rate_config.h"

#include "services/in_app_rating.h"

namespace Packs {

std::string RateConfig::GetLink() const {
    return platform_ == RuntimePlatform::IPhone ? iosLink : storeLink_.Link();
}

void RateConfig::RateAndReview() {
    if (Instance) {
        Instance->RequestRateAndReview(reviewFallbackToStorePage);
    } else {
        OpenRateLink();
    }
}

void RateConfig::OpenRateLink() {
    if (opener_.Open(GetLink())) onOpenRateLink.Raise();
}

// Opens the same link as OpenRateLink but raises no event.
void RateConfig::OpenDirectInStoreApp() {
    opener_.Open(GetLink());
}

}  // namespace Packs
