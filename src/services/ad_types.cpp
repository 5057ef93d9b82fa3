/*
 * Turns ad formats and app states into fixed names, such as those written to the log; the returned
 * strings are literals, so callers never free them.
 */
#include "services/ad_types.h"

namespace Packs {

const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
        case AdFormat::RewardedInterstitial:
            return "RewardedInterstitial";
        case AdFormat::AppOpen:
            return "AppOpen";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

const char* ToString(AppState state) {
    return state == AppState::Foreground ? "Foreground" : "Background";
}

}  // namespace Packs
