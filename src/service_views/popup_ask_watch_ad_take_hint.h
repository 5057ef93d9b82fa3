#pragma once
// PopupAskWatchAdTakeHint: the prompt a player without hints gets: watch a rewarded promotion to
// earn a hint, or not now. The watch button is enabled while a rewarded ad is ready; a completed
// ad calls onHintEarned once (a closed-early ad earns nothing).

#include <functional>
#include <memory>

#include "core/i_text_source.h"
#include "engine/button.h"
#include "services/button_reward.h"
#include "ui_kit/popup.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class PopupAskWatchAdTakeHint : public Packs::Popup {
  public:
    struct Deps {
        const Packs::ITextSource& texts;
        Packs::UiStyle style;
        Packs::IAdsManager& adsManager;
        std::function<void()> onHintEarned;
        // A reward that could not be shown (optional).
        std::function<void()> onFailed;
    };

    explicit PopupAskWatchAdTakeHint(Deps deps) : deps_(std::move(deps)), reward_(deps_.adsManager) {}

    void Open() override;
    void Close() override;
    Packs::Button* WatchButton() const { return watch_; }
    void Watch();

  protected:
    void Awake() override;

  private:
    Deps deps_;
    Packs::ButtonReward reward_;
    Packs::Button* watch_ = nullptr;
    std::vector<Packs::Subscription> subscriptions_;
};

}  // namespace GameComponents
