#include "screens/modes/endless_bar.h"

#include "core/log.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/node.h"
#include "engine/rect_transform.h"
#include "engine/screen_area_reserver.h"
#include "engine/screen_areas.h"
#include "engine/shape.h"
#include "engine/text.h"

namespace GameComponents {

namespace {
constexpr float kRingDegreesPerSecond = 300;
}

void EndlessBar::Awake() {
    Packs::Node& root = GetNode();
    const Packs::UiStyle& style = deps_.style;
    // The code and its copy button (placed by Layout). The board is fitted clear of the strip.
    strip_ = &Packs::UiBuilder::Rect(root, "Strip", {0.5f, 1.0f}, {0, 0}, {900, 110});
    Packs::UiBuilder::Panel(*strip_, style.panel, style.cornerRadius);
    label_ = &Packs::UiBuilder::Label(*strip_, "Code", {0.0f, 0.5f}, {20, 0}, {560, 100}, "", 46, style.text);
    copy_ = &Packs::UiBuilder::MakeButton(*strip_, "Copy", {1.0f, 0.5f}, {-20, 0}, {300, 90},
                                          deps_.texts.Text(Packs::TextKeys::ButtonCopyCode), style,
                                          [this]() {
                                              if (deps_.onCopy) deps_.onCopy();
                                          })
                 .GetNode();
    if (deps_.areas)
        band_ = &strip_->AddComponent<Packs::ScreenAreaReserver>(*deps_.areas, Packs::ScreenEdge::Top);
    strip_->SetActive(false);

    // Over the board's area: a dim that holds the board's touches, and a card with a ring and a dot
    // running round it, and a line under it.
    waitingLayer_ = &Packs::UiBuilder::Rect(root, "Waiting", {0.0f, 0.0f}, {0, 0}, {100, 100});
    Packs::Node& dim = Packs::UiBuilder::Fill(*waitingLayer_, "Dim");
    Packs::UiBuilder::Panel(dim, style.dim, 0);
    Packs::Node& card = Packs::UiBuilder::Rect(*waitingLayer_, "Card", {0.5f, 0.5f}, {0, 0}, {640, 420});
    Packs::UiBuilder::Panel(card, style.panel.WithAlpha(1.0f), style.panelCornerRadius);
    Packs::Node& ring = Packs::UiBuilder::Rect(card, "ProgressRing", {0.5f, 0.5f}, {0, 50}, {200, 200});
    ring.AddComponent<Packs::Image>(Packs::Shape::Ring(24), style.button);
    spinner_ = &Packs::UiBuilder::Rect(ring, "Spinner", {0.5f, 0.5f}, {0, 0}, {200, 200});
    // On the ring's band (the rect's top edge sits at its offset).
    Packs::Node& dot = Packs::UiBuilder::Rect(*spinner_, "Dot", {0.5f, 1.0f}, {0, 8}, {40, 40});
    dot.AddComponent<Packs::Image>(Packs::Shape::Circle(), style.accent);
    Packs::UiBuilder::Label(card, "Making", {0.5f, 0.0f}, {0, 40}, {600, 90},
                            deps_.texts.Text(Packs::TextKeys::EndlessMaking), 46, style.text);
    waitingLayer_->SetActive(false);
}

namespace {

// Like Packs::UiBuilder::Rect: `offset` from the anchor point, the pivot at the anchor.
void Place(Packs::Node& node, Packs::Vector2 anchor, Packs::Vector2 offset, Packs::Vector2 size) {
    auto* rect = node.GetComponent<Packs::RectTransform>();
    if (!rect) return;
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
}

}  // namespace

void EndlessBar::Start() {
    if (Packs::Engine* engine = GetEngine()) Layout(engine->GetScreen().size.x > engine->GetScreen().size.y);
}

void EndlessBar::LateUpdate(float /*deltaTime*/) {
    Packs::Engine* engine = GetEngine();
    if (!engine) return;
    const bool landscape = engine->GetScreen().size.x > engine->GetScreen().size.y;
    if (!laidOut_ || landscape != landscape_) Layout(landscape);
}

void EndlessBar::Layout(bool landscape) {
    if (!strip_) return;
    laidOut_ = true;
    landscape_ = landscape;
    if (!landscape) {
        // A row just under the top bar (330 high), across the board's width.
        Place(*strip_, {0.5f, 1.0f}, {0, -340}, {900, 110});
        Place(label_->GetNode(), {0.0f, 0.5f}, {20, 0}, {560, 100});
        Place(*copy_, {1.0f, 0.5f}, {-20, 0}, {300, 90});
        label_->SetAlign(Packs::TextAlign::MiddleLeft);
    } else {
        // In the status pane at the left (560 wide), under the level buttons: the code over its button.
        Place(*strip_, {0.0f, 1.0f}, {20, -510}, {520, 220});
        Place(label_->GetNode(), {0.5f, 1.0f}, {0, -15}, {500, 90});
        Place(*copy_, {0.5f, 0.0f}, {0, 20}, {320, 90});
        label_->SetAlign(Packs::TextAlign::MiddleCenter);
    }
    if (band_) band_->SetAreas(deps_.areas, landscape ? Packs::ScreenEdge::Left : Packs::ScreenEdge::Top);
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
    if (waiting) PlaceWaiting();
}

void EndlessBar::PlaceWaiting() {
    Packs::Engine* engine = GetEngine();
    auto* own = GetNode().GetComponent<Packs::RectTransform>();
    auto* layer = waitingLayer_->GetComponent<Packs::RectTransform>();
    if (!engine || !own || !layer) return;
    const Packs::Vector2 pixels = engine->GetScreen().size;
    if (pixels.x <= 0 || pixels.y <= 0) return;
    const Packs::Rect free =
        deps_.areas ? deps_.areas->FreeRect(pixels) : Packs::Rect{0, 0, pixels.x, pixels.y};
    // This node covers the window: window pixels to its units.
    const Packs::Rect frame = own->GetRect();
    const float sx = frame.width / pixels.x, sy = frame.height / pixels.y;
    layer->SetSizeDelta({free.width * sx, free.height * sy});
    layer->SetAnchoredPosition({free.x * sx, free.y * sy});
}

void EndlessBar::Update(float deltaTime) {
    if (!waiting_ || !spinner_) return;
    PlaceWaiting();
    spinner_->SetLocalRotation(spinner_->LocalRotation() - kRingDegreesPerSecond * deltaTime);
}

}  // namespace GameComponents
