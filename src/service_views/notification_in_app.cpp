/*
 * Runs one banner at a time through the phases Idle, In, Read and Out. Show either starts a banner
 * through Begin or queues it; Update advances t_, the time within the current phase, and turns it
 * into shown_, which Place maps to a position. When a banner has left, Update raises the end
 * events and starts the next one in the queue, first in, first out.
 */
#include "service_views/notification_in_app.h"

#include "engine/rect_transform.h"

namespace GameComponents {

namespace {
constexpr float kHeight = 200;
constexpr float kMargin = 24;
}  // namespace

void NotificationInApp::Awake() {
    background = &Packs::UiBuilder::Rect(GetNode(), "Banner", {0.5f, 1.0f}, {0, kHeight}, {1000, kHeight});
    Packs::UiBuilder::Panel(*background, Packs::Color::FromHex(0x232B40, 0.98f), 32);
    titleLabel_ = &Packs::UiBuilder::Label(*background, "Title", {0.5f, 1.0f}, {0, -20}, {940, 70}, "", 46,
                                           deps_.style.accent);
    textLabel_ = &Packs::UiBuilder::Label(*background, "Text", {0.5f, 0.0f}, {0, 20}, {940, 100}, "", 38,
                                          deps_.style.text);
    textLabel_->SetWrap(true);
    background->SetActive(false);
}

void NotificationInApp::Show(const std::string& title, const std::string& text) {
    // While the switch is off a request is dropped, not queued, so it does not appear later.
    // Banners already queued are not checked again.
    if (deps_.notificationOn && !deps_.notificationOn->Value()) return;
    if (phase_ != Phase::Idle) {
        queue_.emplace_back(title, text);
        return;
    }
    Begin(title, text);
}

void NotificationInApp::Begin(const std::string& title, const std::string& text) {
    title_ = title;
    text_ = text;
    if (titleLabel_) titleLabel_->SetText(title);
    if (textLabel_) textLabel_->SetText(text);
    setTitleEvent.Raise(title_);
    setTextEvent.Raise(text_);
    phase_ = Phase::In;
    t_ = 0;
    shown_ = 0;
    if (background) {
        background->SetActive(true);
        GetNode().SetAsLastSibling();
    }
    Place();
    showNotiEvent.Raise(true);
}

void NotificationInApp::Update(float deltaTime) {
    if (phase_ == Phase::Idle) return;
    t_ += deltaTime;
    switch (phase_) {
        case Phase::In:
            // A timeAnim of 0 skips the division and puts the banner fully in at once.
            shown_ =
                timeAnim > 0 ? Packs::Easing::Evaluate(easeOutType, std::min(1.0f, t_ / timeAnim)) : 1.0f;
            if (t_ >= timeAnim) {
                shown_ = 1;
                phase_ = Phase::Read;
                // Each phase starts again from 0 and time past its end is not carried over, so the
                // default 1, 3 and 1 seconds are minimums.
                t_ = 0;
            }
            break;
        case Phase::Read:
            if (t_ >= timeWaitForRead) {
                phase_ = Phase::Out;
                t_ = 0;
            }
            break;
        case Phase::Out:
            shown_ = timeAnim > 0 ? 1.0f - Packs::Easing::Evaluate(easeInType, std::min(1.0f, t_ / timeAnim))
                                  : 0.0f;
            if (t_ >= timeAnim) {
                shown_ = 0;
                phase_ = Phase::Idle;
                if (background) background->SetActive(false);
                showNotiEvent.Raise(false);
                FireNotiCompleteEvent.Raise();
                if (!queue_.empty()) {
                    // Moved out before the pop, because Begin takes references and the queue's own
                    // element is destroyed by pop_front.
                    auto next = std::move(queue_.front());
                    queue_.pop_front();
                    Begin(next.first, next.second);
                    // Begin has already placed the new banner.
                    return;
                }
            }
            break;
        case Phase::Idle:
            break;
    }
    Place();
}

void NotificationInApp::Place() {
    if (!background) return;
    // From just above the top edge (hidden) to a margin below it (fully in).
    const float hidden = kHeight;
    // shown_ of 0 gives 200, 0.5 gives 88 and 1 gives -24. Elastic easing can pass 1, which
    // carries the banner briefly beyond its resting place.
    const float in = -kMargin;
    background->GetComponent<Packs::RectTransform>()->SetAnchoredPosition(
        {0, hidden + (in - hidden) * shown_});
}

}  // namespace GameComponents
