/*
 * Slides a banner down from the top edge, holds it, and slides it back up. Show sets the texts and
 * starts or prolongs the cycle, Update advances phase_ and its timers, and Place turns slide_ into
 * a position. Awake must have run before Show, which uses the nodes it creates.
 */
#include "screens/modes/banner_notice.h"

#include <algorithm>

namespace GameComponents {

namespace {
constexpr float kHeight = 200;
}

void BannerNotice::Awake() {
    banner_ = &Packs::UiBuilder::Rect(GetNode(), "Banner", {0.5f, 1.0f}, {0, 0}, {1000, kHeight});
    // With the pivot on the bottom edge, position 0 puts the whole banner just above the screen.
    if (auto* rect = banner_->GetComponent<Packs::RectTransform>()) rect->SetPivot({0.5f, 0.0f});
    Packs::UiBuilder::Panel(*banner_, deps_.style.accent.WithAlpha(0.95f), 30).SetRaycastTarget(false);
    title_ = &Packs::UiBuilder::Label(*banner_, "Title", {0.5f, 1.0f}, {0, -20}, {960, 70}, "", 50,
                                      deps_.style.text);
    message_ = &Packs::UiBuilder::Label(*banner_, "Message", {0.5f, 0.0f}, {0, 30}, {960, 70}, "", 38,
                                        deps_.style.text);
    banner_->SetActive(false);
}

void BannerNotice::Show(const std::string& title, const std::string& message) {
    title_->SetText(title);
    message_->SetText(message);
    banner_->SetActive(true);
    // A banner on its way out turns back from where it is, as slide_ is not reset. One that is
    // staying gets its full time again.
    if (phase_ == Phase::Hidden || phase_ == Phase::Out) phase_ = Phase::In;
    if (phase_ == Phase::Stay) stay_ = 0;
    Place();
    onShown.Raise();
}

void BannerNotice::Place() {
    // Above the top edge when out, hanging 20 units under it when in (ease-out).
    const float t = 1 - (1 - slide_) * (1 - slide_);
    if (auto* rect = banner_->GetComponent<Packs::RectTransform>())
        rect->SetAnchoredPosition({0, -t * (kHeight + 20)});
}

void BannerNotice::Update(float deltaTime) {
    switch (phase_) {
        case Phase::Hidden:
            return;
        case Phase::In:
            slide_ = std::min(1.0f, slide_ + deltaTime / kSlideSeconds);
            if (slide_ >= 1) {
                phase_ = Phase::Stay;
                stay_ = 0;
            }
            break;
        case Phase::Stay:
            stay_ += deltaTime;
            if (stay_ >= deps_.staySeconds) phase_ = Phase::Out;
            break;
        case Phase::Out:
            slide_ = std::max(0.0f, slide_ - deltaTime / kSlideSeconds);
            if (slide_ <= 0) {
                phase_ = Phase::Hidden;
                banner_->SetActive(false);
            }
            break;
    }
    Place();
}

const std::string& BannerNotice::TitleText() const {
    return title_->GetText();
}

const std::string& BannerNotice::MessageText() const {
    return message_->GetText();
}

}  // namespace GameComponents
