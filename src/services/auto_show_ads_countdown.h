#pragma once
// AutoShowAdsCountdown: the countdown shown before an automatic interstitial (the rules of the
// ViewAutoShowAds view). Show() starts it at countdownTimeSeconds; each frame while shown takes
// the frame time off; at 0 or below it raises autoAdsNowEvent and hides. The text is
// "<localised text> <seconds>s" with the seconds rounded to the nearest integer, halves to even.

#include <string>

#include "core/event.h"
#include "core/system_language.h"
#include "core/text_localize_data.h"

namespace Packs {

class AutoShowAdsCountdown {
  public:
    void Show();
    void Hide();
    void Update(float deltaTime);
    std::string Text() const;
    bool Shown() const { return shown_; }

    TextLocalizeData txtTextData;
    SystemLanguage language = SystemLanguage::English;
    int countdownTimeSeconds = 5;
    // Nothing fires before Show.
    float timeCalculate = 2147483648.0f;

    Event<> autoAdsNowEvent;
    Event<std::string> onText;
    Event<bool> onShown;

  private:
    void UpdateText() { onText.Raise(Text()); }
    bool shown_ = false;
};

}  // namespace Packs
