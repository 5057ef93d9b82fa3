#pragma once
// PopupGiftHintDaily: the day's hint gift: shows "+3" and a take button that raises
// takeHintEvent(3) (the scene adds the hints to the stock) and closes the screen.

#include <string>

#include "core/event.h"
#include "core/i_text_source.h"
#include "engine/text.h"
#include "ui_kit/popup.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class PopupGiftHintDaily : public Packs::Popup {
  public:
    static constexpr int kGiftHints = 3;
    struct Deps {
        const Packs::ITextSource& texts;
        Packs::UiStyle style;
    };
    explicit PopupGiftHintDaily(Deps deps) : deps_(std::move(deps)) {}

    Packs::Event<int> takeHintEvent;
    void Open() override;
    void TakeHint();
    const std::string& HintCountText() const;

  protected:
    void Awake() override;

  private:
    Deps deps_;
    Packs::Text* textHintCount_ = nullptr;
};

}  // namespace GameComponents
