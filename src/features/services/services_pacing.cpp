/*
 * Answers from flags that asking uses up: InterstitialDue and First give true once, then false.
 */
#include "features/services/services_pacing.h"

#include "services/ads_controller.h"

namespace GameComponents {

bool ServicesPacing::BannerDue(int winCount) {
    return winCount >= Packs::AdsController::kMinWinsForInterstitial;
}

bool ServicesPacing::InterstitialDue() {
    if (!wonBeforeNextLevel_) return false;
    // Two wins before the next level still bring one interstitial.
    wonBeforeNextLevel_ = false;
    return true;
}

bool ServicesPacing::First(bool& shown) {
    if (shown) return false;
    shown = true;
    return true;
}

}  // namespace GameComponents
