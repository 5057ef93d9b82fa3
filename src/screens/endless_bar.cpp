/*
 * Builds two pieces of interface under one node, a strip for a level code and a waiting layer, and
 * switches them on request. Awake creates both hidden; SetCode and SetWaiting then fill and toggle
 * them, and a call that comes before Awake just stores its value. While waiting, Update refits the
 * layer to the free screen area and turns the dot on the ring.
 */
#include "screens/endless_bar.h"

#include "core/log.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/rect_transform.h"
#include "engine/screen_areas.h"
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
                              // The callback is looked up at press time; without one the button
                              // does nothing.
                              if (deps_.onCopy) deps_.onCopy();
                          });
    strip_->SetActive(false);

    // Over the board's area: a dim that holds the board's touches, and a card with a ring and a dot
    // running round it, and a line under it.
    waitingLayer_ = &UiBuilder::Rect(root, "Waiting", {0.0f, 0.0f}, {0, 0}, {100, 100});
    Packs::Node& dim = UiBuilder::Fill(*waitingLayer_, "Dim");
    UiBuilder::Panel(dim, style.dim, 0);
    Packs::Node& card = UiBuilder::Rect(*waitingLayer_, "Card", {0.5f, 0.5f}, {0, 0}, {640, 420});
    UiBuilder::Panel(card, style.panel.WithAlpha(1.0f), style.panelCornerRadius);
    Packs::Node& ring = UiBuilder::Rect(card, "ProgressRing", {0.5f, 0.5f}, {0, 50}, {200, 200});
    ring.AddComponent<Packs::Image>(Packs::Shape::Ring(24), style.button);
    // The spinner has no image of its own: turning it carries its child dot along the ring while
    // the ring stays still.
    spinner_ = &UiBuilder::Rect(ring, "Spinner", {0.5f, 0.5f}, {0, 0}, {200, 200});
    // On the ring's band (the rect's top edge sits at its offset).
    Packs::Node& dot = UiBuilder::Rect(*spinner_, "Dot", {0.5f, 1.0f}, {0, 8}, {40, 40});
    dot.AddComponent<Packs::Image>(Packs::Shape::Circle(), style.accent);
    UiBuilder::Label(card, "Making", {0.5f, 0.0f}, {0, 40}, {600, 90}, deps_.texts.Text(Packs::TextKeys::EndlessMaking),
                     46, style.text);
    waitingLayer_->SetActive(false);
}

void EndlessBar::SetCode(const std::string& code) {
    code_ = code;
    if (!strip_) return;
    strip_->SetActive(!code.empty());
    label_->SetText(Packs::Format(deps_.texts.Text(Packs::TextKeys::EndlessCode), code));
}

void EndlessBar::SetWaiting(bool waiting) {
    waiting_ = waiting;
    if (!waitingLayer_) return;
    waitingLayer_->SetActive(waiting);
    // Placed at once, so the layer does not show with an old size until the next Update.
    if (waiting) PlaceWaiting();
}

void EndlessBar::PlaceWaiting() {
    Packs::Engine* engine = GetEngine();
    auto* own = GetNode().GetComponent<Packs::RectTransform>();
    auto* layer = waitingLayer_->GetComponent<Packs::RectTransform>();
    if (!engine || !own || !layer) return;
    const Packs::Vector2 pixels = engine->GetScreen().size;
    // A window without a size would make the scale below divide by zero.
    if (pixels.x <= 0 || pixels.y <= 0) return;
    const Packs::Rect free = deps_.areas ? deps_.areas->FreeRect(pixels) : Packs::Rect{0, 0, pixels.x, pixels.y};
    // This node covers the window: window pixels to its units.
    const Packs::Rect frame = own->GetRect();
    // For a window 1080 pixels wide and a node 540 units wide, sx is 0.5, so a free area 800
    // pixels wide becomes 400 units.
    const float sx = frame.width / pixels.x, sy = frame.height / pixels.y;
    layer->SetSizeDelta({free.width * sx, free.height * sy});
    layer->SetAnchoredPosition({free.x * sx, free.y * sy});
}

void EndlessBar::Update(float deltaTime) {
    if (!waiting_ || !spinner_) return;
    // Repeated while waiting, so the layer follows a resized window or a changed free area.
    PlaceWaiting();
    spinner_->SetLocalRotation(spinner_->LocalRotation() - kRingDegreesPerSecond * deltaTime);
}

}  // namespace GameComponents
