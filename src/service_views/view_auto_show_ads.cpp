/*
 * Draws what the countdown object reports: the constructor configures it, Update drives it, and
 * its text and visibility events change the label and panel.
 */
#include "service_views/view_auto_show_ads.h"

namespace GameComponents {

ViewAutoShowAds::ViewAutoShowAds(Deps deps) : deps_(std::move(deps)) {
    countdown_.txtTextData = Packs::TextLocalizeData(deps_.text);
    countdown_.countdownTimeSeconds = deps_.countdownTimeSeconds;
}

void ViewAutoShowAds::Awake() {
    panel_ = &Packs::UiBuilder::Rect(GetNode(), "Countdown", {0.5f, 0.5f}, {0, 0}, {640, 120});
    Packs::UiBuilder::Panel(*panel_, deps_.style.panel.WithAlpha(0.95f), 36);
    Packs::Node& labelNode = Packs::UiBuilder::Fill(*panel_, "Label");
    label_ = &labelNode.AddComponent<Packs::Text>("", 52, deps_.style.text);
    panel_->SetActive(false);
    // The handlers use label_ and panel_ unchecked, so they are connected after both are built.
    text_ = countdown_.onText.Scoped([this](std::string text) { label_->SetText(std::move(text)); });
    shown_ = countdown_.onShown.Scoped([this](bool shown) {
        panel_->SetActive(shown);
        if (shown) GetNode().SetAsLastSibling();
    });
}

}  // namespace GameComponents
