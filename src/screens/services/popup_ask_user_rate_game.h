#pragma once
// PopupAskUserRateGame: asks the player to rate the game: "Rate now" runs the scene's rating
// action, "Later" just closes.

#include <functional>

#include "core/i_text_source.h"
#include "screens/services/popup_prompt.h"

namespace GameComponents {

class PopupAskUserRateGame : public PopupPrompt {
  public:
    struct Deps {
        const Packs::ITextSource& texts;
        Packs::UiStyle style;
        std::function<void()> onRate;   // optional
        std::function<void()> onLater;  // optional
    };

    explicit PopupAskUserRateGame(Deps deps) : PopupPrompt(deps.style), deps_(std::move(deps)) {}

  protected:
    void Awake() override;

  private:
    Deps deps_;
};

}  // namespace GameComponents
