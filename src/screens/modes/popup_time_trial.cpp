/*
 * Offers three pack lengths with five board sizes each and passes the choice to TimeTrialOptions.
 * Choose returns nothing; the answer comes back as events, one showing the all-won notice and one
 * closing the screen, while IsLoadingDataPack switches the loading indicator. Awake places the
 * rows for a tall window, and Update calls Layout when the height crosses 1700. Layout finds its
 * widgets by the order in which Awake stored them.
 */
#include "screens/modes/popup_time_trial.h"

#include "core/log.h"
#include "core/mode_text_keys.h"
#include "core/text_keys.h"

namespace GameComponents {

using Packs::Vector2;

void PopupTimeTrial::Awake() {
    Packs::Node& root = GetNode();
    const Packs::UiStyle& style = deps_.style;
    Packs::Node& panel = Packs::UiBuilder::Fill(root, "Panel");
    Packs::UiBuilder::Panel(panel, style.panel.WithAlpha(1.0f), 0);
    const Vector2 top{0.5f, 1.0f};
    Packs::UiBuilder::Label(panel, "Title", top, {0, -90}, {1000, 130},
                            deps_.texts.Text(Packs::ModeTextKeys::TimeTrialTitle), 84, deps_.packColor);
    // The order must match the values 0 to 2 of TimeTrialLength, because the loop index is used
    // both here and in the cast.
    const Packs::TextKey rows[] = {Packs::ModeTextKeys::TimeTrialShortPack,
                                   Packs::ModeTextKeys::TimeTrialMediumPack,
                                   Packs::ModeTextKeys::TimeTrialLongPack};
    for (int length = 0; length < 3; ++length) {
        const float y = -300.0f - static_cast<float>(length) * 360.0f;
        labels_.push_back(&Packs::UiBuilder::Label(panel, Packs::Format("Length{0}", length), top, {0, y},
                                                   {1000, 90}, deps_.texts.Text(rows[length]), 52, style.text)
                               .GetNode());
        for (int option = 1; option <= 5; ++option) {
            TimeTrialOption o;
            TimeTrialOptions::Find(static_cast<TimeTrialLength>(length), option, o);
            // Options count from 1, so 3 is the middle one: option 1 is at -380, option 3 at 0 and
            // option 5 at 380. For length 1, y is -660 and its buttons sit at -790.
            const float x = (static_cast<float>(option) - 3.0f) * 190.0f;
            Packs::Button& button = Packs::UiBuilder::MakeButton(
                panel, Packs::Format("Option{0}_{1}", length, option), top, {x, y - 130}, {170, 150},
                Packs::Format(deps_.texts.Text(Packs::ModeTextKeys::TimeTrialBoardSize), o.boardSize), style,
                [this, length, option]() { Choose(static_cast<TimeTrialLength>(length), option); });
            if (Packs::Text* label = Packs::UiBuilder::ButtonLabel(button)) label->SetFontSize(48);
            if (auto* image = button.GetNode().GetComponent<Packs::Image>()) {
                // The alpha tells the lengths apart: 0.35, 0.55 and 0.75.
                image->SetColor(deps_.packColor.WithAlpha(0.35f + 0.2f * static_cast<float>(length)));
            }
            // Stored row by row, so an option is at length * 5 + option - 1; length 2, option 3 is
            // at 12. Layout depends on this.
            buttons_.push_back(&button);
        }
    }
    Packs::Node& notice = Packs::UiBuilder::Rect(panel, "Complete", {0.5f, 0.0f}, {0, 260}, {1000, 100});
    Packs::UiBuilder::Label(notice, "Text", {0.5f, 0.5f}, {0, 0}, {1000, 100},
                            deps_.texts.Text(Packs::ModeTextKeys::TimeTrialAllWonOfSize), 44, style.accent);
    completeNotice_ = &notice;
    notice.SetActive(false);
    Packs::Node& loading = Packs::UiBuilder::Rect(panel, "Loading", {0.5f, 0.5f}, {0, 0}, {700, 200});
    Packs::UiBuilder::Panel(loading, Packs::Color{0, 0, 0, 0.8f}, 30);
    Packs::UiBuilder::Label(loading, "Text", {0.5f, 0.5f}, {0, 0}, {660, 160},
                            deps_.texts.Text(Packs::TextKeys::Loading), 60, style.text);
    loadingView_ = &loading;
    loading.SetActive(false);
    Packs::UiBuilder::MakeButton(panel, "Close", {0.5f, 0.0f}, {0, 80}, {400, 120},
                                 deps_.texts.Text(Packs::TextKeys::ButtonBack), style, [this]() { Close(); });
}

void PopupTimeTrial::Layout(bool wide) {
    wide_ = wide;
    // Tall windows: each length's title over its row of sizes; short ones: the title beside it.
    for (std::size_t length = 0; length < labels_.size(); ++length) {
        const float l = static_cast<float>(length);
        const float y = wide ? -250.0f - l * 220.0f : -300.0f - l * 360.0f;
        if (auto* rect = labels_[length]->GetComponent<Packs::RectTransform>()) {
            // In the wide layout the title moves left and drops by 30, half the difference between
            // the button height of 150 and its own 90, to line up with its row. For length 1, y is
            // -470 and the title goes to -500.
            rect->SetAnchoredPosition({wide ? -560.0f : 0.0f, wide ? y - 30 : y});
            rect->SetSizeDelta({wide ? 640.0f : 1000.0f, 90});
        }
        for (int option = 0; option < 5; ++option) {
            Packs::Button* button = buttons_[length * 5 + static_cast<std::size_t>(option)];
            // Here options count from 0, so the middle is 2, not 3 as in Awake. Wide rows shift
            // right by 300 to make room for the title and run from -80 to 680.
            const float x = (static_cast<float>(option) - 2.0f) * 190.0f + (wide ? 300.0f : 0.0f);
            if (auto* rect = button->GetNode().GetComponent<Packs::RectTransform>())
                rect->SetAnchoredPosition({x, wide ? y : y - 130});
        }
    }
}

// Despite its name, wide is decided by height alone: below 1700 counts as wide. A height of 0,
// from a missing or unsized rect, is skipped. wide_ starts false, which matches the positions
// Awake gave, so a tall window needs no Layout call.
void PopupTimeTrial::Update(float) {
    const auto* rect = GetNode().GetComponent<Packs::RectTransform>();
    const float height = rect ? rect->Size().y : 0;
    if (height > 0 && (height < 1700) != wide_) Layout(height < 1700);
}

void PopupTimeTrial::OnEnable() {
    if (loadingView_) loadingView_->SetActive(false);
    loading_ = deps_.IsLoadingDataPack.OnDataChanged.Scoped([this](bool on) {
        if (loadingView_) loadingView_->SetActive(on);
    });
    complete_ = deps_.options.completeThisBoardEvent.Scoped([this]() {
        if (completeNotice_) completeNotice_->SetActive(true);
    });
    // Closes the screen when the options ask for it; a screen that is not showing is left alone.
    close_ = deps_.options.OnClose.Scoped([this]() {
        if (Showing()) CloseNoAnim();
    });
}

void PopupTimeTrial::OnDisable() {
    // Dropping the subscriptions keeps a disabled screen from reacting to loads and runs started
    // elsewhere.
    loading_.Reset();
    complete_.Reset();
    close_.Reset();
}

void PopupTimeTrial::Open() {
    Popup::Open();
    // A notice from an earlier visit says nothing about the next choice.
    if (completeNotice_) completeNotice_->SetActive(false);
    deps_.gameViewInstance.packGroupColorSelect = deps_.packColor;
}

void PopupTimeTrial::Choose(TimeTrialLength length, int optionNumber) {
    // Hidden before the request, since Open may raise completeThisBoardEvent while it runs; hiding
    // afterwards would wipe the fresh notice.
    if (completeNotice_) completeNotice_->SetActive(false);
    deps_.options.Open(length, optionNumber);
}

bool PopupTimeTrial::LoadingShown() const {
    return loadingView_ && loadingView_->ActiveSelf();
}

bool PopupTimeTrial::CompleteNoticeShown() const {
    return completeNotice_ && completeNotice_->ActiveSelf();
}

}  // namespace GameComponents
