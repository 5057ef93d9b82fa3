#pragma once
// PopupCongratulations: a board is done and the next one is offered: "Board <title> done!" and a
// button "Play <next board's title>" that makes the next board current and opens its first level;
// a second button goes back to the pack list.

#include <functional>
#include <string>

#include "core/event.h"
#include "core/i_text_source.h"
#include "engine/button.h"
#include "engine/text.h"
#include "game_view/game_view_instance.h"
#include "ui_kit/popup.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class PopupCongratulations : public Packs::Popup {
  public:
    struct Deps {
        const Packs::ITextSource& texts;
        GameViewInstance& gameViewInstance;
        Packs::UiStyle style;
    };
    explicit PopupCongratulations(Deps deps) : deps_(std::move(deps)) {}

    Packs::Event<const std::string&> nextBoardTitleEvent;
    Packs::Event<const std::string&> doneBoardTextEvent;
    Packs::Event<> backToSelectPackEvent;

    void Open() override;
    void PlayNextGroup();
    void BackToSelectPopupNow();

    const std::string& DoneText() const;
    Packs::Button* PlayNextButton() const { return playNext_; }

  protected:
    void Awake() override;

  private:
    Deps deps_;
    Packs::Text* done_ = nullptr;
    Packs::Button* playNext_ = nullptr;
};

}  // namespace GameComponents
