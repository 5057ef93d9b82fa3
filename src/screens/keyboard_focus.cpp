/*
 * Turns key presses into focus moves, button clicks and popup closes, and draws a ring round the
 * focused button. While the component is enabled, OnKey receives the key-down names and routes
 * them to Move, Activate or Back. The popup stack and the candidate buttons are worked out anew on
 * each call, not cached. What is remembered is a pair of raw pointers, the button and its popup,
 * and Focused checks both against the current state before it hands the button out.
 */
#include "screens/keyboard_focus.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/rect_transform.h"

namespace GameComponents {

namespace {

// Adds one coloured strip along a side of the parent. The anchors span that side and the pivot
// lies on the strip's inner edge, so the strip grows outwards: "Top" has its pivot at the bottom
// and sits on the parent's upper edge.
void Edge(Packs::Node& parent, const char* name, Packs::Vector2 anchorMin, Packs::Vector2 anchorMax,
          Packs::Vector2 pivot, Packs::Vector2 size, Packs::Color color) {
    Packs::Node& node = parent.CreateChild(name);
    auto& rect = node.AddComponent<Packs::RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0, 0});
    node.AddComponent<Packs::Image>(Packs::Shape::Rect(), color);
}

bool IsNext(const std::string& key) { return key == "Tab" || key == "Right" || key == "Down"; }
bool IsPrevious(const std::string& key) {
    return key == "Shift+Tab" || key == "Left" || key == "Up";
}
bool IsActivate(const std::string& key) { return key == "Return" || key == "Enter" || key == "Keypad Enter"; }
bool IsBack(const std::string& key) { return key == "Escape" || key == "AC Back"; }

}  // namespace

void KeyboardFocus::Awake() {
    // Four edges drawn just outside the focused button; the ring moves to the button it marks.
    ring_ = &GetNode().CreateChild("FocusRing");
    ring_->AddComponent<Packs::RectTransform>().Stretch();
    const float t = 8;
    const Packs::Color c = deps_.style.focus;
    // Top and bottom are 2 * t = 16 units wider than the ring, 8 past either end, which fills the
    // corners; left and right therefore need no extra height.
    Edge(*ring_, "Top", {0, 1}, {1, 1}, {0.5f, 0}, {2 * t, t}, c);
    Edge(*ring_, "Bottom", {0, 0}, {1, 0}, {0.5f, 1}, {2 * t, t}, c);
    Edge(*ring_, "Left", {0, 0}, {0, 1}, {1, 0.5f}, {t, 0}, c);
    Edge(*ring_, "Right", {1, 0}, {1, 1}, {0, 0.5f}, {t, 0}, c);
    ring_->SetActive(false);
}

void KeyboardFocus::OnEnable() {
    if (Packs::Engine* engine = GetEngine()) {
        // The handler captures this, so the subscription is held in keys_ and dropped in
        // OnDisable.
        keys_ = engine->GetInput().OnKeyDown.Scoped([this](const std::string& name) { OnKey(name); });
    }
}

void KeyboardFocus::OnDisable() {
    keys_.Reset();
}

std::vector<Packs::Popup*> KeyboardFocus::Stack() const {
    std::vector<Packs::Popup*> out = deps_.popups.GetShowingPopup();
    // Move and Back act on the last entry, so this order decides which popup gets the keys.
    std::stable_sort(out.begin(), out.end(), [](const Packs::Popup* a, const Packs::Popup* b) {
        return a->GetNode().SiblingIndex() < b->GetNode().SiblingIndex();
    });
    return out;
}

Packs::Popup* KeyboardFocus::Top() const {
    const std::vector<Packs::Popup*> stack = Stack();
    return stack.empty() ? nullptr : stack.back();
}

std::vector<Packs::Button*> KeyboardFocus::Candidates() const {
    std::vector<Packs::Button*> out;
    Packs::Popup* top = Top();
    if (!top) return out;
    for (Packs::Button* button : top->GetNode().GetComponentsInChildren<Packs::Button>()) {
        if (!button->Interactable() || !button->GetNode().ActiveInHierarchy()) continue;
        if (button->GetNode().IsDestroying()) continue;
        out.push_back(button);
    }
    // Reading order on screen: rows from the top, then left to right.
    std::stable_sort(out.begin(), out.end(), [](Packs::Button* a, Packs::Button* b) {
        const auto* ra = a->GetNode().GetComponent<Packs::RectTransform>();
        const auto* rb = b->GetNode().GetComponent<Packs::RectTransform>();
        if (!ra || !rb) return false;
        const Packs::Rect wa = ra->WorldRect(), wb = rb->WorldRect();
        // Centres are compared, so buttons of different heights on one line still share a row. The
        // larger y is the higher button and comes first.
        const float ya = wa.y + wa.height * 0.5f, yb = wb.y + wb.height * 0.5f;
        if (std::abs(ya - yb) > 1.0f) return ya > yb;
        return wa.x < wb.x;
    });
    return out;
}

Packs::Button* KeyboardFocus::Focused() const {
    // The focus counts only while its popup is on top. It is not cleared here, so it returns when
    // a popup opened above has closed.
    if (!focused_ || focusedIn_ != Top()) return nullptr;
    const std::vector<Packs::Button*> candidates = Candidates();
    // The remembered pointer is compared, not dereferenced, so a button that has since gone is
    // simply not found.
    return std::find(candidates.begin(), candidates.end(), focused_) != candidates.end() ? focused_ : nullptr;
}

void KeyboardFocus::Move(int delta) {
    const std::vector<Packs::Button*> candidates = Candidates();
    visible_ = true;
    if (candidates.empty()) {
        focused_ = nullptr;
        PlaceRing();
        return;
    }
    const int n = static_cast<int>(candidates.size());
    // Focused() may be null, which matches no candidate and leads to the first branch below.
    auto at = std::find(candidates.begin(), candidates.end(), Focused());
    int index;
    if (at == candidates.end()) {
        index = delta >= 0 ? 0 : n - 1;
    } else {
        // The second modulo handles negative steps: with n = 3, index 0 and delta -1, -1 % 3 is
        // -1, plus 3 is 2, so the focus wraps to the last button.
        index = ((static_cast<int>(at - candidates.begin()) + delta) % n + n) % n;
    }
    focused_ = candidates[static_cast<std::size_t>(index)];
    focusedIn_ = Top();
    PlaceRing();
}

bool KeyboardFocus::Activate() {
    Packs::Button* button = Focused();
    if (!button) return false;
    button->Click();
    return true;
}

bool KeyboardFocus::Back() {
    Packs::Popup* top = Top();
    // With no basePopup set, whichever popup is on top gets closed.
    if (top && top != deps_.basePopup) {
        top->Close();
        return true;
    }
    if (deps_.onBackWithoutPopup) {
        deps_.onBackWithoutPopup();
        return true;
    }
    return false;
}

bool KeyboardFocus::OnKey(const std::string& name) {
    if (IsNext(name)) {
        Move(1);
    } else if (IsPrevious(name)) {
        Move(-1);
    } else if (IsActivate(name)) {
        // Without a focused button the first press just puts the focus on the first candidate; a
        // second press clicks it.
        if (!Activate()) Move(1);
    } else if (IsBack(name)) {
        Back();
    } else {
        return false;
    }
    return true;
}

void KeyboardFocus::LateUpdate(float /*deltaTime*/) {
    // Repeated each frame, so the ring follows a button that moves and hides once that button
    // stops being a candidate.
    PlaceRing();
}

void KeyboardFocus::PlaceRing() {
    if (!ring_) return;
    // visible_ is first set by Move, so no ring appears until the keyboard has been used to
    // navigate.
    Packs::Button* button = visible_ ? Focused() : nullptr;
    const auto* target = button ? button->GetNode().GetComponent<Packs::RectTransform>() : nullptr;
    const auto* own = GetNode().GetComponent<Packs::RectTransform>();
    if (!target || !own) {
        if (ring_->ActiveSelf()) ring_->SetActive(false);
        return;
    }
    // The ring stays on this node (drawn over every popup) and is laid over the button's rect.
    // The button's world box in this node's own units (the canvas may scale both).
    const Packs::Rect box = target->WorldRect();
    const Packs::Vector3 low = GetNode().InverseTransformPoint({box.x, box.y, 0});
    const Packs::Vector3 high = GetNode().InverseTransformPoint({box.x + box.width, box.y + box.height, 0});
    const Packs::Rect frame = own->GetRect();
    auto* rect = ring_->GetComponent<Packs::RectTransform>();
    // Replaces the stretch set in Awake; with both anchors on one point the size delta is the
    // ring's full size.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({std::abs(high.x - low.x), std::abs(high.y - low.y)});
    // Anchored positions count from the frame's lower left corner, the converted points from the
    // node's origin: with frame.x = -500 and a left edge at -100, the ring goes to 400.
    rect->SetAnchoredPosition({std::min(low.x, high.x) - frame.x, std::min(low.y, high.y) - frame.y});
    if (!ring_->ActiveSelf()) ring_->SetActive(true);
}

}  // namespace GameComponents
