/*
 * Builds the prompt in Awake and ties its watch button to a ButtonReward, whose events enable or
 * disable the button and pass the outcome to the caller's callbacks. Open and Close switch that
 * reward helper on and off together with the popup, so both must go through these overrides.
 */
#include "service_views/popup_ask_watch_ad_take_hint.h"

#include "core/text_keys.h"

namespace GameComponents {

void PopupAskWatchAdTakeHint::Awake() {
    Packs::Node& root = GetNode();
    const Packs::UiStyle& style = deps_.style;
    Packs::Node& dim = Packs::UiBuilder::Fill(root, "Dim");
    Packs::UiBuilder::Panel(dim, Packs::Color{0, 0, 0, 0.55f}, 0);
    Packs::Node& panel = Packs::UiBuilder::Rect(root, "Panel", {0.5f, 0.5f}, {0, 0}, {800, 720});
    Packs::UiBuilder::Panel(panel, style.panel.WithAlpha(1.0f), 48);
    bgPopup = &panel;
    const Packs::Vector2 top{0.5f, 1.0f};
    Packs::UiBuilder::Label(panel, "Title", top, {0, -60}, {740, 120},
                            deps_.texts.Text(Packs::TextKeys::AskHintTitle), 72, style.text);
    auto& message =
        Packs::UiBuilder::Label(panel, "Message", top, {0, -190}, {720, 170},
                                deps_.texts.Text(Packs::TextKeys::AskHintMessage), 44, style.text);
    message.SetWrap(true);
    watch_ = &Packs::UiBuilder::MakeButton(panel, "Watch", top, {0, -400}, {560, 130},
                                           deps_.texts.Text(Packs::TextKeys::AskHintWatch), style,
                                           [this]() { Watch(); });
    Packs::UiBuilder::MakeButton(panel, "NoThanks", top, {0, -560}, {560, 130},
                                 deps_.texts.Text(Packs::TextKeys::AskHintNoThanks), style,
                                 [this]() { Close(); });

    // Made once in Awake and not dropped by Close: Watch closes the prompt before the ad is shown,
    // and the outcome must still reach the callbacks afterwards. The first two use watch_, so the
    // button has to exist by now.
    subscriptions_.push_back(reward_.onRewardReady.Scoped(
        [this]() { Packs::UiBuilder::SetButtonEnabled(*watch_, true, deps_.style); }));
    subscriptions_.push_back(reward_.onRewardNotReady.Scoped(
        [this]() { Packs::UiBuilder::SetButtonEnabled(*watch_, false, deps_.style); }));
    subscriptions_.push_back(reward_.onRewardSuccess.Scoped([this]() {
        if (deps_.onHintEarned) deps_.onHintEarned();
    }));
    subscriptions_.push_back(reward_.onRewardFailedOpen.Scoped([this]() {
        if (deps_.onFailed) deps_.onFailed();
    }));
}

void PopupAskWatchAdTakeHint::Open() {
    reward_.OnEnable();
    Popup::Open();
}

void PopupAskWatchAdTakeHint::Close() {
    reward_.OnDisable();
    Popup::Close();
}

void PopupAskWatchAdTakeHint::Watch() {
    // Watch is public, so a direct call is held to the same rule as a press: nothing happens
    // before Awake or while the button is disabled.
    if (!watch_ || !watch_->Interactable()) return;
    // The prompt is closed before the ad is asked for, so it is not left waiting behind it.
    CloseNoAnim();
    reward_.ShowReward();
}

}  // namespace GameComponents
