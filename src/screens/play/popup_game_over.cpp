/*
 * Builds the panel in Awake and writes the run's result on each Open. Open reads the two stored
 * figures, formats them through Description and raises the text as an event, which the
 * subscription from Awake puts into the label.
 */
#include "screens/play/popup_game_over.h"

#include "core/log.h"
#include "core/mode_text_keys.h"
#include "core/text_keys.h"
#include "ui_kit/modal_panel.h"

namespace GameComponents {

std::string PopupGameOver::Description(const std::string& format, int gamePassed, int maxTime) {
    // The seconds get their "s" first, so a format of "{0} boards, {1}" with 7 and 30 gives "7
    // boards, 30s".
    return Packs::Format(format, gamePassed, Packs::Format("{0}s", maxTime));
}

void PopupGameOver::Awake() {
    const Packs::UiStyle& style = deps_.style;
    Packs::Node& panel = Packs::ModalPanel::Build(*this, style, {860, 700});
    const Packs::Vector2 top{0.5f, 1.0f};
    Packs::UiBuilder::Label(panel, "Title", top, {0, -90}, {800, 120},
                            deps_.texts.Text(Packs::ModeTextKeys::GameOverTitle), 84, style.accent);
    description_ =
        &Packs::UiBuilder::Label(panel, "Description", top, {0, -280}, {800, 160}, "", 46, style.text);
    actionSetDescriptionText.Subscribe([this](const std::string& text) { description_->SetText(text); });
    Packs::UiBuilder::MakeButton(panel, "Ok", {0.5f, 0.0f}, {0, 80}, {400, 130},
                                 deps_.texts.Text(Packs::ModeTextKeys::ButtonOk), style, [this]() {
                                     CloseNoAnim();
                                     // Runs after the popup has closed, and only if a callback was
                                     // given.
                                     if (deps_.onDone) deps_.onDone();
                                 });
}

void PopupGameOver::Open() {
    Popup::Open();
    actionSetDescriptionText.Raise(Description(deps_.texts.Text(Packs::ModeTextKeys::GameOverDescription),
                                               deps_.gamePassed.Value(), deps_.maxTime.Value()));
}

const std::string& PopupGameOver::DescriptionText() const {
    // Stands in for the label's text until Awake has made the label.
    static const std::string empty;
    return description_ ? description_->GetText() : empty;
}

}  // namespace GameComponents
