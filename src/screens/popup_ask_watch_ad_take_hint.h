#pragma once
// PopupAskWatchAdTakeHint: offered when the hints have run out: "Watch" runs the scene's action
// (show a rewarded advertisement that pays a hint), "Cancel" closes.

#include <functional>

#include "core/i_text_source.h"
#include "screens/popup_prompt.h"

namespace GameComponents {

class PopupAskWatchAdTakeHint : public PopupPrompt {
  public:
    struct Deps {
        const Packs::ITextSource& texts;
        UiStyle style;
        std::function<void()> onWatch;  // optional
    };

    explicit PopupAskWatchAdTakeHint(Deps deps) : PopupPrompt(deps.style), deps_(std::move(deps)) {}

  protected:
    void Awake() override;

  private:
    Deps deps_;
};

}  // namespace GameComponents
