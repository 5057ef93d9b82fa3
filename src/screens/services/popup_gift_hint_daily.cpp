/*
 * Builds a fixed panel whose count label starts blank and is filled on each opening. Its button
 * leads to TakeHint(), which closes the screen and then passes the gift size to takeHintEvent's
 * subscribers.
 */
#include "screens/services/popup_gift_hint_daily.h"

#include "core/log.h"
#include "core/mode_text_keys.h"
#include "ui_kit/modal_panel.h"

namespace GameComponents {

void PopupGiftHintDaily::Awake() {
    const Packs::UiStyle& style = deps_.style;
    Packs::Node& panel = Packs::ModalPanel::Build(*this, style, {820, 700});
    Packs::UiBuilder::Label(panel, "Title", {0.5f, 1.0f}, {0, -100}, {760, 120},
                            deps_.texts.Text(Packs::ModeTextKeys::GiftHintTitle), 72, style.accent);
    Packs::UiBuilder::Label(panel, "Message", {0.5f, 1.0f}, {0, -210}, {760, 90},
                            deps_.texts.Text(Packs::ModeTextKeys::GiftHintMessage), 40, style.text);
    textHintCount_ =
        &Packs::UiBuilder::Label(panel, "Count", {0.5f, 1.0f}, {0, -300}, {500, 140}, "", 110, style.focus);
    Packs::UiBuilder::MakeButton(panel, "Take", {0.5f, 0.0f}, {0, 80}, {460, 130},
                                 deps_.texts.Text(Packs::ModeTextKeys::ButtonTakeHint), style,
                                 [this]() { TakeHint(); });
}

void PopupGiftHintDaily::Open() {
    Popup::Open();
    textHintCount_->SetText(Packs::Format(deps_.texts.Text(Packs::ModeTextKeys::GiftHintCount), kGiftHints));
}

void PopupGiftHintDaily::TakeHint() {
    // A call while the popup is not showing raises nothing, so it hands out no hints.
    if (!Showing()) return;
    CloseNoAnim();
    takeHintEvent.Raise(kGiftHints);
}

// Gives an empty string until Awake() has built the label; the static keeps the returned reference
// valid.
const std::string& PopupGiftHintDaily::HintCountText() const {
    static const std::string empty;
    return textHintCount_ ? textHintCount_->GetText() : empty;
}

}  // namespace GameComponents
