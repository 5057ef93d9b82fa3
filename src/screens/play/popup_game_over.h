#pragma once
// PopupGameOver: the end of a time-trial run: the boards won and the seconds a board
// (descriptionTextFormat with "{0}" the board count and "{1}" the seconds followed by "s"), and a
// button that closes it.

#include <functional>
#include <string>

#include "core/event.h"
#include "core/i_text_source.h"
#include "data_manager/saved_data_int_object.h"
#include "engine/text.h"
#include "ui_kit/popup.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class PopupGameOver : public Packs::Popup {
  public:
    struct Deps {
        const Packs::ITextSource& texts;
        Packs::SavedDataIntObject& gamePassed;
        Packs::SavedDataIntObject& maxTime;
        Packs::UiStyle style;
        std::function<void()> onDone;  // optional: after the player closes it (the mode's screen)
    };
    explicit PopupGameOver(Deps deps) : deps_(std::move(deps)) {}

    Packs::Event<const std::string&> actionSetDescriptionText;
    void Open() override;
    // The description for the stored figures.
    static std::string Description(const std::string& format, int gamePassed, int maxTime);
    const std::string& DescriptionText() const;

  protected:
    void Awake() override;

  private:
    Deps deps_;
    Packs::Text* description_ = nullptr;
};

}  // namespace GameComponents
