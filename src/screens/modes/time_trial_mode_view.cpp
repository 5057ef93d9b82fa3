/*
 * Shows the time and the boards won on a pill during a time trial. Timer events just store their
 * text in timeText_; LateUpdate then switches the pill by play mode, rewrites the label and moves
 * the pill when the layout turns.
 */
#include "screens/modes/time_trial_mode_view.h"

#include "core/log.h"
#include "core/mode_text_keys.h"

namespace GameComponents {

void TimeTrialModeView::Awake() {
    const Packs::UiStyle& style = deps_.style;
    pill_ = &Packs::UiBuilder::Rect(GetNode(), "Countdown", {0.5f, 0.0f}, {0, 0}, {520, 100});
    if (auto* rect = pill_->GetComponent<Packs::RectTransform>()) rect->SetPivot({0.5f, 1.0f});
    Packs::UiBuilder::Panel(*pill_, style.panel, 50).SetRaycastTarget(false);
    label_ = &Packs::UiBuilder::Label(*pill_, "Text", {0.5f, 0.5f}, {0, 0}, {500, 90}, "", 56, style.focus);
    // This event brings seconds and needs formatting, while the other brings finished text. Both
    // stay connected until OnDestroy, so the time is current when the pill appears.
    maxTime_ = deps_.timer.onSetMaxTime.Scoped(
        [this](int seconds) { timeText_ = TimerObject::FormatTime(seconds); });
    text_ = deps_.timer.onTextTimeChanged.Scoped([this](const std::string& text) { timeText_ = text; });
    pill_->SetActive(false);
}

void TimeTrialModeView::OnDestroy() {
    maxTime_.Reset();
    text_.Reset();
}

std::string TimeTrialModeView::LabelText() const {
    return timeText_ + "   " +
           Packs::Format(deps_.texts.Text(Packs::ModeTextKeys::TimeTrialBoards), deps_.process.BoardsWon());
}

bool TimeTrialModeView::Shown() const {
    return pill_ && pill_->ActiveSelf();
}

void TimeTrialModeView::LateUpdate(float) {
    const bool show = deps_.session.CurrentPlayMode() == Packs::PlayMode::TimeTrial;
    if (pill_->ActiveSelf() != show) pill_->SetActive(show);
    if (!show) return;
    label_->SetText(LabelText());
    // Without an inGame screen to follow, the layout counts as portrait.
    const bool landscape = deps_.inGame && deps_.inGame->Landscape();
    if (landscape != landscape_) {
        landscape_ = landscape;
        // Under the top bar (portrait), or inside the foot of the left bar (landscape).
        if (auto* rect = pill_->GetComponent<Packs::RectTransform>()) {
            // The pivot changes with the side: the pill grows upwards from 40 above the foot in
            // landscape, and hangs down from -16 in portrait.
            rect->SetPivot({0.5f, landscape ? 0.0f : 1.0f});
            rect->SetAnchoredPosition({0, landscape ? 40.0f : -16.0f});
        }
    }
}

}  // namespace GameComponents
