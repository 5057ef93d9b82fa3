#pragma once
// TimeTrialModeView: the countdown of a time-trial run in the in-game screen: the seconds left as
// "mm:ss" (fed by the timer's onSetMaxTime and onTextTimeChanged) and the boards won so far. Its
// pill shows only while the session plays the time trial; it hangs under the in-game bar in a
// portrait window and sits at the foot of the side bar in a landscape one.

#include <string>

#include "core/event.h"
#include "core/i_text_source.h"
#include "engine/component.h"
#include "engine/text.h"
#include "game_view/game_view_instance.h"
#include "progress/time_mode_process.h"
#include "progress/timer_object.h"
#include "screens/play/popup_in_game.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

class TimeTrialModeView : public Packs::Component {
  public:
    struct Deps {
        TimerObject& timer;
        TimeModeProcess& process;
        const GameViewInstance& session;
        const Packs::ITextSource& texts;
        Packs::UiStyle style;
        const PopupInGame* inGame = nullptr;  // optional: follows its portrait or landscape layout
    };
    explicit TimeTrialModeView(Deps deps) : deps_(std::move(deps)) {}

    const std::string& TimeText() const { return timeText_; }
    std::string LabelText() const;
    bool Shown() const;

  protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate(float deltaTime) override;

  private:
    Deps deps_;
    std::string timeText_ = "00:00";
    Packs::Node* pill_ = nullptr;
    Packs::Text* label_ = nullptr;
    bool landscape_ = false;
    Packs::Subscription maxTime_;
    Packs::Subscription text_;
};

}  // namespace GameComponents
