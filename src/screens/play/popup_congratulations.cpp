/*
 * Builds the panel in Awake and fills its two changing texts on each Open. Open formats the titles
 * of the finished and the next board and raises them as events; the subscriptions made in Awake
 * write them into the label and the button. Either button closes the popup without animation
 * before handing control on.
 */
#include "screens/play/popup_congratulations.h"

#include "core/log.h"
#include "core/mode_text_keys.h"
#include "core/text_keys.h"
#include "ui_kit/modal_panel.h"

namespace GameComponents {

void PopupCongratulations::Awake() {
    const Packs::UiStyle& style = deps_.style;
    Packs::Node& panel = Packs::ModalPanel::Build(*this, style, {900, 760});
    Packs::UiBuilder::Label(panel, "Title", {0.5f, 1.0f}, {0, -100}, {840, 120},
                            deps_.texts.Text(Packs::TextKeys::Congratulation), 80, style.accent);
    done_ = &Packs::UiBuilder::Label(panel, "Done", {0.5f, 1.0f}, {0, -260}, {840, 120}, "", 50, style.text);
    doneBoardTextEvent.Subscribe([this](const std::string& text) { done_->SetText(text); });
    playNext_ = &Packs::UiBuilder::MakeButton(panel, "PlayNext", {0.5f, 0.0f}, {0, 240}, {720, 140}, "",
                                              style, [this]() { PlayNextGroup(); });
    nextBoardTitleEvent.Subscribe([this](const std::string& text) {
        // The button may have no label, and then the title is dropped.
        if (Packs::Text* label = Packs::UiBuilder::ButtonLabel(*playNext_)) label->SetText(text);
    });
    Packs::UiBuilder::MakeButton(panel, "Packs", {0.5f, 0.0f}, {0, 80}, {460, 120},
                                 deps_.texts.Text(Packs::TextKeys::ButtonPacks), style,
                                 [this]() { BackToSelectPopupNow(); });
}

void PopupCongratulations::Open() {
    Popup::Open();
    GameViewInstance& session = deps_.gameViewInstance;
    // Both titles are read while the finished board is still the session's current one; only
    // PlayNextGroup accepts the next.
    doneBoardTextEvent.Raise(Packs::Format(deps_.texts.Text(Packs::ModeTextKeys::CongratsDoneBoard),
                                           session.TitleGroupLevels(session.CurrentGroupLevel())));
    nextBoardTitleEvent.Raise(Packs::Format(deps_.texts.Text(Packs::ModeTextKeys::CongratsPlayNext),
                                            session.TitleGroupLevels(session.NextGroupLevel())));
}

void PopupCongratulations::PlayNextGroup() {
    CloseNoAnim();
    deps_.gameViewInstance.AcceptNextBoard();
}

void PopupCongratulations::BackToSelectPopupNow() {
    CloseNoAnim();
    backToSelectPackEvent.Raise();
}

const std::string& PopupCongratulations::DoneText() const {
    // Static, so the returned reference stays valid when Awake has not made the label yet.
    static const std::string empty;
    return done_ ? done_->GetText() : empty;
}

}  // namespace GameComponents
