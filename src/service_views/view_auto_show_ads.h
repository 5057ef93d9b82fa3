#pragma once
// ViewAutoShowAds: the countdown label shown before an automatic interstitial ("Promotion in 5s"),
// over the rules of AutoShowAdsCountdown; autoAdsNowEvent fires when it runs out.

#include <string>

#include "core/event.h"
#include "engine/component.h"
#include "engine/text.h"
#include "services/auto_show_ads_countdown.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class ViewAutoShowAds : public Packs::Component {
  public:
    struct Deps {
        Packs::UiStyle style;
        std::string text;  // the localised text before the seconds
        int countdownTimeSeconds = 5;
    };

    explicit ViewAutoShowAds(Deps deps);

    void Show() { countdown_.Show(); }
    void Hide() { countdown_.Hide(); }
    bool Shown() const { return countdown_.Shown(); }
    std::string Text() const { return countdown_.Text(); }
    Packs::Event<>& autoAdsNowEvent() { return countdown_.autoAdsNowEvent; }

  protected:
    void Awake() override;
    void Update(float deltaTime) override { countdown_.Update(deltaTime); }

  private:
    Deps deps_;
    Packs::AutoShowAdsCountdown countdown_;
    Packs::Node* panel_ = nullptr;
    Packs::Text* label_ = nullptr;
    Packs::Subscription text_, shown_;
};

}  // namespace GameComponents
