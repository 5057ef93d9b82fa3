/*
 * Counts down while shown, raises an event and hides itself when the time runs out, and refreshes
 * the text on Show and on each update that starts while shown.
 */
#include "services/auto_show_ads_countdown.h"

#include <cfenv>
#include <cmath>

#include "core/log.h"

namespace Packs {

void AutoShowAdsCountdown::Show() {
    timeCalculate = static_cast<float>(countdownTimeSeconds);
    shown_ = true;
    onShown.Raise(true);
    UpdateText();
}

void AutoShowAdsCountdown::Hide() {
    shown_ = false;
    onShown.Raise(false);
}

void AutoShowAdsCountdown::Update(float deltaTime) {
    if (!shown_) return;
    timeCalculate -= deltaTime;
    if (timeCalculate <= 0) {
        autoAdsNowEvent.Raise();
        Hide();
    }
    UpdateText();
}

// With 2.5 seconds left the text shows 2, and with 3.5 it shows 4.
std::string AutoShowAdsCountdown::Text() const {
    // std::nearbyint rounds halves to even in the default rounding mode.
    const long seconds = std::lround(std::nearbyint(static_cast<double>(timeCalculate)));
    return Format("{0} {1}s", txtTextData.GetText(language), seconds);
}

}  // namespace Packs
