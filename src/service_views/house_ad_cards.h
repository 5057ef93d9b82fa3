#pragma once
// HouseAdCards: draws the house promotions of HouseAdProvider over everything else on the UI
// canvas. A full-screen ad is a card covering the window (it takes every pointer): the
// interstitial and app-open cards get their close button after the provider's closeAfterSeconds;
// the rewarded cards count down rewardSeconds, grant the reward, then offer the close button.
// The banner is a strip across the bottom (or top) of the window, as tall as the banner reports,
// drawn while the ads manager shows it (loaded and wanted).

#include <memory>

#include "core/i_text_source.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/component.h"
#include "engine/text.h"
#include "services/house_ad_provider.h"
#include "services/i_ads_manager.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class HouseAdCards : public Packs::Component {
  public:
    struct Deps {
        Packs::HouseAdProvider& provider;
        Packs::IAdsManager& adsManager;
        const Packs::ITextSource& texts;
        Packs::UiStyle style;
    };

    explicit HouseAdCards(Deps deps) : deps_(std::move(deps)) {}

    bool CardShown() const;
    bool CloseAvailable() const;
    bool BannerShown() const;
    // Presses the close button (when it is there).
    void PressClose();
    float SecondsLeft() const { return left_; }

  protected:
    void Awake() override;
    void Update(float deltaTime) override;

  private:
    void OpenCard(std::shared_ptr<Packs::ScriptedFullScreenAd> ad);
    void UpdateBanner();
    void UpdateCountdown();

    Deps deps_;
    Packs::Subscription opened_;
    std::shared_ptr<Packs::ScriptedFullScreenAd> ad_;
    Packs::Node* card_ = nullptr;
    Packs::Text* title_ = nullptr;
    Packs::Text* message_ = nullptr;
    Packs::Text* countdown_ = nullptr;
    Packs::Button* close_ = nullptr;
    Packs::Node* banner_ = nullptr;
    Packs::Text* bannerText_ = nullptr;
    float left_ = 0;
    bool rewardDue_ = false;
};

}  // namespace GameComponents
