#include "screens/endless_bar.h"

#include "core/log.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/rect_transform.h"
#include "engine/shape.h"
#include "engine/text.h"

namespace GameComponents {

namespace {
constexpr float kRingDegreesPerSecond = 300;
}

void EndlessBar::Awake() {
    Packs::Node& root = GetNode();
    const UiStyle& style = deps_.style;
    // Just below the top bar: the code and its copy button.
    strip_ = &UiBuilder::Rect(root, "Strip", {0.5f, 1.0f}, {0, -345}, {900, 110});
    UiBuilder::Panel(*strip_, style.panel, style.cornerRadius);
    label_ = &UiBuilder::Label(*strip_, "Code", {0.0f, 0.5f}, {20, 0}, {560, 100}, "", 46, style.text);
    UiBuilder::MakeButton(*strip_, "Copy", {1.0f, 0.5f}, {-20, 0}, {300, 90},
                          deps_.texts.Text(Packs::TextKeys::ButtonCopyCode), style, [this]() {
                              if (deps_.onCopy) deps_.onCopy();
                          });
    strip_->SetActive(false);

    // In the middle of the board area: a ring with a dot running round it, and a line under it.
    ring_ = &UiBuilder::Rect(root, "ProgressRing", {0.5f, 0.5f}, {0, 0}, {220, 220});
    ring_->AddComponent<Packs::Image>(Packs::Shape::Ring(24), style.button);
    spinner_ = &UiBuilder::Rect(*ring_, "Spinner", {0.5f, 0.5f}, {0, 0}, {220, 220});
    Packs::Node& dot = UiBuilder::Rect(*spinner_, "Dot", {0.5f, 1.0f}, {0, -13}, {40, 40});
    dot.AddComponent<Packs::Image>(Packs::Shape::Circle(), style.accent);
    UiBuilder::Label(*ring_, "Making", {0.5f, 0.0f}, {0, -70}, {700, 90},
                     deps_.texts.Text(Packs::TextKeys::EndlessMaking), 46, style.text);
    ring_->SetActive(false);
}

void EndlessBar::SetCode(const std::string& code) {
    code_ = code;
    if (!strip_) return;
    strip_->SetActive(!code.empty());
    label_->SetText(Packs::Format(deps_.texts.Text(Packs::TextKeys::EndlessCode), code));
}

void EndlessBar::SetWaiting(bool waiting) {
    waiting_ = waiting;
    if (ring_) ring_->SetActive(waiting);
}

void EndlessBar::Update(float deltaTime) {
    if (!waiting_ || !spinner_) return;
    spinner_->SetLocalRotation(spinner_->LocalRotation() - kRingDegreesPerSecond * deltaTime);
}

}  // namespace GameComponents
