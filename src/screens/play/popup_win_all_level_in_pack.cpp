/*
 * Tells the player that the group is finished and then leads back to a list. Open picks a text by
 * play mode and sends it through messageEvent to the label. The Ok button runs OpenLastPopupNow,
 * which closes the popup and leaves the reopening to a short task on the parent node.
 */
#include "screens/play/popup_win_all_level_in_pack.h"

#include "core/log.h"
#include "core/mode_text_keys.h"
#include "core/text_keys.h"
#include "ui_kit/modal_panel.h"

namespace GameComponents {

void PopupWinAllLevelInPack::Awake() {
    const Packs::UiStyle& style = deps_.style;
    Packs::Node& panel = Packs::ModalPanel::Build(*this, style, {900, 640});
    Packs::UiBuilder::Label(panel, "Title", {0.5f, 1.0f}, {0, -100}, {840, 120},
                            deps_.texts.Text(Packs::TextKeys::Congratulation), 80, style.accent);
    message_ =
        &Packs::UiBuilder::Label(panel, "Message", {0.5f, 1.0f}, {0, -280}, {840, 160}, "", 46, style.text);
    // The label gets its text only through this subscription, so it must exist before Open raises
    // the message.
    messageEvent.Subscribe([this](const std::string& text) { message_->SetText(text); });
    Packs::UiBuilder::MakeButton(panel, "Ok", {0.5f, 0.0f}, {0, 80}, {460, 130},
                                 deps_.texts.Text(Packs::ModeTextKeys::ButtonOk), style,
                                 [this]() { OpenLastPopupNow(); });
}

void PopupWinAllLevelInPack::Open() {
    Popup::Open();
    const Packs::PlayMode mode =
        deps_.gameViewInstance ? deps_.gameViewInstance->CurrentPlayMode() : Packs::PlayMode::FreePlay;
    // Modes without a text of their own, time trial among them, keep this default.
    Packs::TextKey key = Packs::ModeTextKeys::WinAllDefault;
    if (mode == Packs::PlayMode::WeeklyPuzzle) key = Packs::ModeTextKeys::WinAllWeekly;
    if (mode == Packs::PlayMode::DailyPuzzle) key = Packs::ModeTextKeys::WinAllDaily;
    messageEvent.Raise(deps_.texts.Text(key));
}

void PopupWinAllLevelInPack::OpenLastPopupNow() {
    // Read before closing and passed on by value, so a mode change during the wait does not alter
    // which screen comes back.
    const Packs::PlayMode mode =
        deps_.gameViewInstance ? deps_.gameViewInstance->CurrentPlayMode() : Packs::PlayMode::FreePlay;
    // The task belongs to the in-game screen's parent so that it outlives this screen's hiding.
    CloseNoAnim();
    if (Packs::Node* parent = GetNode().Parent()) {
        if (auto* any = parent->GetComponent<Packs::Component>()) {
            any->StartTask(ReopenLater(mode));
            return;
        }
    }
    // With no parent, or no component on it to run the task, the screen reopens at once.
    if (deps_.openLastPopup) deps_.openLastPopup(mode);
}

// The task runs on the parent but reads deps_ after the wait, so this popup must still exist then.
Packs::Task PopupWinAllLevelInPack::ReopenLater(Packs::PlayMode mode) {
    co_await Packs::Seconds(kReopenDelaySeconds);
    if (deps_.openLastPopup) deps_.openLastPopup(mode);
}

const std::string& PopupWinAllLevelInPack::MessageText() const {
    static const std::string empty;
    return message_ ? message_->GetText() : empty;
}

}  // namespace GameComponents
