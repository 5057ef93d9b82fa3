#pragma once
// PopupPause: the pause prompt over the game: go on playing, restart the level, choose another pack,
// or quit the game. The buttons' actions are handed in by the scene.

#include <functional>

#include "core/i_text_source.h"
#include "ui_kit/popup.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class PopupPause : public Packs::Popup {
  public:
    struct Deps {
        const Packs::ITextSource& texts;
        Packs::UiStyle style;
        std::function<void()> onRestart;
        std::function<void()> onPacks;
        std::function<void()> onQuit;
        std::function<void()> onMenu;  // optional: without it there is no main-menu button
    };

    explicit PopupPause(Deps deps) : deps_(std::move(deps)) {}

  protected:
    void Awake() override;

  private:
    Deps deps_;
};

}  // namespace GameComponents
