#pragma once
// PopupWinAllLevelInPack: every level of the group being played is won. The message depends on the
// play mode (daily, weekly, otherwise the pack). OpenLastPopupNow closes it and, 0.3 s later,
// reopens the screen the group was chosen on (the pack list, or the daily or weekly list).

#include <functional>
#include <string>

#include "core/event.h"
#include "core/i_text_source.h"
#include "engine/task.h"
#include "engine/text.h"
#include "game_view/game_view_instance.h"
#include "ui_kit/popup.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class PopupWinAllLevelInPack : public Packs::Popup {
  public:
    static constexpr float kReopenDelaySeconds = 0.3f;
    struct Deps {
        const Packs::ITextSource& texts;
        const GameViewInstance* gameViewInstance;  // optional: without it the free-play text shows
        Packs::UiStyle style;
        // Reopens the screen of the mode being played (required).
        std::function<void(Packs::PlayMode mode)> openLastPopup;
    };
    explicit PopupWinAllLevelInPack(Deps deps) : deps_(std::move(deps)) {}

    Packs::Event<const std::string&> messageEvent;
    void Open() override;
    void OpenLastPopupNow();
    const std::string& MessageText() const;

  protected:
    void Awake() override;

  private:
    Packs::Task ReopenLater(Packs::PlayMode mode);
    Deps deps_;
    Packs::Text* message_ = nullptr;
};

}  // namespace GameComponents
