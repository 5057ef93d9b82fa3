/*
 * Turns key names into focus moves, presses, scrolling and closing on the top popup. Keys reach
 * OnKey through a subscription held while the component is enabled, and OnKey calls FollowTop
 * first, so a changed top popup is noticed before the key is routed. A move that finds a button
 * ends in SetFocus, which stores the button with the popup it was focused in. Focused checks both
 * again at every read, so a stale focus counts as none. LateUpdate repeats FollowTop and
 * PlaceRing, which keeps the ring on a button that moves.
 */
#include "ui_kit/keyboard_focus.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/rect_mask.h"
#include "engine/rect_transform.h"
#include "engine/scroll_rect.h"
#include "ui_kit/i_keyboard_focus_screen.h"
#include "ui_kit/snap_scroll_rect.h"

namespace Packs {

namespace {

void Edge(Node& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size,
          Color color) {
    Node& node = parent.CreateChild(name);
    auto& rect = node.AddComponent<RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0, 0});
    node.AddComponent<Image>(Shape::Rect(), color);
}

// The first scroll view under `node` (depth first) that can move along its paging axis.
ScrollRect* FindScrollable(Node& node) {
    if (!node.IsLive()) return nullptr;
    // The node is tested before its children, so an outer scroll view wins over a nested one; an
    // outer one that cannot scroll lets the search go on inside it.
    if (auto* s = node.GetComponent<ScrollRect>();
        s != nullptr && s->IsActiveAndEnabled() && s->CanScroll(s->PagesSideways()))
        return s;
    for (const auto& child : node.Children())
        if (ScrollRect* s = FindScrollable(*child)) return s;
    return nullptr;
}

bool IsTab(const std::string& key) {
    return key == "Tab";
}
bool IsBackTab(const std::string& key) {
    return key == "Shift+Tab";
}
// The direction of an arrow key on screen (y up); false for other keys.
bool ArrowDirection(const std::string& key, float& x, float& y) {
    x = y = 0;
    if (key == "Right")
        x = 1;
    else if (key == "Left")
        x = -1;
    else if (key == "Up")
        y = 1;
    else if (key == "Down")
        y = -1;
    else
        return false;
    return true;
}

// A button scrolled out of its masked viewport cannot be clicked: its centre must lie in the mask.
bool InsideMask(const Button& button) {
    const auto* own = button.GetNode().GetComponent<RectTransform>();
    if (!own) return true;
    const Rect r = own->WorldRect();
    const float cx = r.x + r.width * 0.5f, cy = r.y + r.height * 0.5f;
    // The walk starts at the parent, so a mask on the button's own node does not count. Every
    // masked ancestor with a rect must hold the centre, and a centre exactly on the border is
    // inside.
    for (const Node* node = button.GetNode().Parent(); node; node = node->Parent()) {
        if (!node->GetComponent<RectMask>()) continue;
        const auto* rect = node->GetComponent<RectTransform>();
        if (!rect) continue;
        const Rect m = rect->WorldRect();
        if (cx < m.x || cx > m.x + m.width || cy < m.y || cy > m.y + m.height) return false;
    }
    return true;
}

Vector2 Centre(const Button& button) {
    const auto* rect = button.GetNode().GetComponent<RectTransform>();
    if (!rect) return {};
    const Rect r = rect->WorldRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}
bool IsActivate(const std::string& key) {
    return key == "Return" || key == "Enter" || key == "Keypad Enter";
}
bool IsBack(const std::string& key) {
    return key == "Escape" || key == "AC Back";
}

}  // namespace

void KeyboardFocus::Awake() {
    // Four edges drawn just outside the focused button; the ring moves to the button it marks.
    ring_ = &GetNode().CreateChild("FocusRing");
    ring_->AddComponent<RectTransform>().Stretch();
    const float t = 8;
    const Color c = deps_.style.focus;
    // The pivots push each strip outwards. With t = 8 the top and bottom strips are 8 high and 16
    // wider than the ring, which fills the corners, so the side strips need only the ring's
    // height.
    Edge(*ring_, "Top", {0, 1}, {1, 1}, {0.5f, 0}, {2 * t, t}, c);
    Edge(*ring_, "Bottom", {0, 0}, {1, 0}, {0.5f, 1}, {2 * t, t}, c);
    Edge(*ring_, "Left", {0, 0}, {0, 1}, {1, 0.5f}, {t, 0}, c);
    Edge(*ring_, "Right", {1, 0}, {1, 1}, {0, 0.5f}, {t, 0}, c);
    ring_->SetActive(false);
}

void KeyboardFocus::OnEnable() {
    if (Engine* engine = GetEngine()) {
        // The handler captures this, so the subscription must not outlive the component; OnDisable
        // resets it.
        keys_ = engine->GetInput().OnKeyDown.Scoped([this](const std::string& name) { OnKey(name); });
    }
}

void KeyboardFocus::OnDisable() {
    keys_.Reset();
}

std::vector<Popup*> KeyboardFocus::Stack() const {
    std::vector<Popup*> out = deps_.popups.GetShowingPopup();
    // The sort is stable, so popups with equal sibling indices, possible under different parents,
    // keep the manager's order.
    std::stable_sort(out.begin(), out.end(), [](const Popup* a, const Popup* b) {
        return a->GetNode().SiblingIndex() < b->GetNode().SiblingIndex();
    });
    return out;
}

Popup* KeyboardFocus::Top() const {
    const std::vector<Popup*> stack = Stack();
    return stack.empty() ? nullptr : stack.back();
}

std::vector<Button*> KeyboardFocus::Candidates() const {
    std::vector<Button*> out;
    Popup* top = Top();
    if (!top) return out;
    for (Button* button : top->GetNode().GetComponentsInChildren<Button>()) {
        if (!button->Interactable() || !button->GetNode().ActiveInHierarchy()) continue;
        if (button->GetNode().IsDestroying()) continue;
        if (!InsideMask(*button)) continue;
        out.push_back(button);
    }
    // Reading order on screen: rows from the top, then left to right.
    std::stable_sort(out.begin(), out.end(), [](Button* a, Button* b) {
        const auto* ra = a->GetNode().GetComponent<RectTransform>();
        const auto* rb = b->GetNode().GetComponent<RectTransform>();
        if (!ra || !rb) return false;
        const Rect wa = ra->WorldRect(), wb = rb->WorldRect();
        const float ya = wa.y + wa.height * 0.5f, yb = wb.y + wb.height * 0.5f;
        // Centres at most 1 unit apart in height count as one row: 100.4 and 100 are ordered by
        // their left edges, not by height.
        if (std::abs(ya - yb) > 1.0f) return ya > yb;
        return wa.x < wb.x;
    });
    return out;
}

Button* KeyboardFocus::Focused() const {
    // focused_ may point to a button that no longer exists, so it is only compared with the
    // present candidates here and not dereferenced.
    if (!focused_ || focusedIn_ != Top()) return nullptr;
    const std::vector<Button*> candidates = Candidates();
    return std::find(candidates.begin(), candidates.end(), focused_) != candidates.end() ? focused_ : nullptr;
}

void KeyboardFocus::SetFocus(Button* button) {
    focused_ = button;
    focusedIn_ = Top();
    if (button) {
        // The screen hears of the move before the ring is placed, so a scroll it makes at once is
        // already in the rect that PlaceRing reads.
        if (auto* screen = dynamic_cast<IKeyboardFocusScreen*>(focusedIn_)) screen->OnFocusMoved(*button);
    }
    PlaceRing();
}

void KeyboardFocus::MoveToward(float x, float y) {
    Button* from = Focused();
    if (from && !visible_) {
        // The first key shows where the focus is.
        visible_ = true;
        PlaceRing();
        return;
    }
    visible_ = true;
    if (!from) {
        // The first key shows where the focus starts.
        Move(x - y > 0 ? 1 : -1);
        return;
    }
    const Vector2 origin = Centre(*from);
    Button* best = nullptr;
    float bestScore = 0;
    for (Button* candidate : Candidates()) {
        if (candidate == from) continue;
        const Vector2 v = Centre(*candidate) - origin;
        // along is the distance in the arrow's direction, across the distance to the side of it.
        // Buttons behind or level with the current one, within 1 unit, are passed over.
        const float along = v.x * x + v.y * y;
        if (along <= 1.0f) continue;
        const float across = std::abs(v.x * y - v.y * x);
        // Straight ahead first: a step sideways counts double.
        const float score = along + 2.0f * across;
        // For Right, a button 100 ahead and 10 aside scores 120 and beats one 60 ahead and 40
        // aside, which scores 140. On a tie the earlier one in reading order stays.
        if (!best || score < bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    if (best) {
        SetFocus(best);
    } else {
        // Right (1, 0) and Down (0, -1) both give x - y = 1 and step forwards; Left and Up give -1
        // and step back.
        Move(x - y > 0 ? 1 : -1);
    }
}

void KeyboardFocus::FollowTop() {
    Popup* top = Top();
    // The rest runs only on a change of the top. onBaseKeysLost is then called for each new top
    // other than basePopup, even from one popup to another, so it must tolerate being called when
    // the keys were already lost.
    if (top == lastTop_) return;
    lastTop_ = top;
    if (top == deps_.basePopup) {
        buttonsHaveKeys_ = false;
    } else if (deps_.onBaseKeysLost) {
        deps_.onBaseKeysLost();
    }
    // Without a start focused_ stays as it was. It reads as none while a different popup is on
    // top, and counts again if its own popup returns before the focus has moved.
    if (Button* first = StartFocus()) SetFocus(first);
}

Button* KeyboardFocus::StartFocus() const {
    // dynamic_cast of a null pointer gives null, so an empty stack and a popup without this
    // interface take the same path.
    auto* screen = dynamic_cast<IKeyboardFocusScreen*>(Top());
    Button* first = screen ? screen->FirstFocus() : nullptr;
    if (!first) return nullptr;
    const std::vector<Button*> candidates = Candidates();
    return std::find(candidates.begin(), candidates.end(), first) != candidates.end() ? first : nullptr;
}

bool KeyboardFocus::BaseHasKeys() const {
    Popup* top = Top();
    // The null check matters when basePopup was not set: with no popup showing, both pointers
    // would be null and compare equal.
    return deps_.baseKeys && !buttonsHaveKeys_ && top != nullptr && top == deps_.basePopup;
}

void KeyboardFocus::Move(int delta) {
    const std::vector<Button*> candidates = Candidates();
    visible_ = true;
    if (candidates.empty()) {
        focused_ = nullptr;
        PlaceRing();
        return;
    }
    const int n = static_cast<int>(candidates.size());
    // Focused() may be nullptr, which is not among the candidates, so the search then ends at
    // end().
    auto at = std::find(candidates.begin(), candidates.end(), Focused());
    int index;
    if (at == candidates.end()) {
        // Nothing focused yet: the screen's start, else the first (or last) button.
        Button* start = StartFocus();
        auto startAt = std::find(candidates.begin(), candidates.end(), start);
        index = start && startAt != candidates.end() ? static_cast<int>(startAt - candidates.begin())
                                                     : (delta >= 0 ? 0 : n - 1);
    } else {
        // The remainder of a negative number is negative in C++, hence the added n: with n = 5,
        // index 0 and delta -1 the steps are -1, 4, 4, the last button.
        index = ((static_cast<int>(at - candidates.begin()) + delta) % n + n) % n;
    }
    SetFocus(candidates[static_cast<std::size_t>(index)]);
}

bool KeyboardFocus::Activate() {
    Button* button = Focused();
    if (!button) return false;
    button->Click();
    return true;
}

bool KeyboardFocus::Back() {
    Popup* top = Top();
    // If basePopup is not set, any showing popup can be closed here, and the back action runs only
    // when none shows.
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
    FollowTop();
    float x = 0, y = 0;
    const bool tab = IsTab(name) || IsBackTab(name);
    if (BaseHasKeys()) {
        if (tab) {
            // The buttons take the keyboard from the board.
            buttonsHaveKeys_ = true;
            if (deps_.onBaseKeysLost) deps_.onBaseKeysLost();
            Move(IsTab(name) ? 1 : -1);
            return true;
        }
        // A key the board refuses can still scroll or go back, but arrows and Return end here:
        // they neither move the focus nor press a button while the board has the keyboard.
        if (deps_.baseKeys(name)) return true;
        if (ScrollKey(name)) return true;
        if (IsBack(name)) {
            Back();
            return true;
        }
        return false;
    }
    if (IsTab(name)) {
        Move(1);
    } else if (IsBackTab(name)) {
        Move(-1);
    } else if (ArrowDirection(name, x, y)) {
        MoveToward(x, y);
    } else if (IsActivate(name)) {
        // A focus the ring does not show yet is shown first, not pressed.
        if (!visible_ || !Activate()) {
            visible_ = true;
            // A focus that exists is kept and only shown; Move(1) runs just when there is none,
            // and picks the screen's start or the first button.
            if (!Focused()) Move(1);
            PlaceRing();
        }
    } else if (IsBack(name)) {
        if (deps_.baseKeys && buttonsHaveKeys_ && Top() == deps_.basePopup) {
            // Back from the buttons to the board.
            buttonsHaveKeys_ = false;
            // Only the ring is hidden. focused_ is kept, so the next Tab steps on from that button
            // if it is still a candidate.
            visible_ = false;
            PlaceRing();
        } else {
            Back();
        }
    } else if (!ScrollKey(name)) {
        return false;
    }
    return true;
}

bool KeyboardFocus::ScrollKey(const std::string& name) {
    const int page = name == "PageDown" ? 1 : (name == "PageUp" ? -1 : 0);
    const int end = name == "End" ? 1 : (name == "Home" ? -1 : 0);
    if (page == 0 && end == 0) return false;
    Popup* top = Top();
    ScrollRect* scroll = top != nullptr ? FindScrollable(top->GetNode()) : nullptr;
    if (scroll == nullptr) return false;
    if (auto* pager = scroll->GetNode().GetComponent<SnapScrollRect>();
        pager != nullptr && pager->IsActiveAndEnabled()) {
        const int all = static_cast<int>(scroll->Content()->GetNode().ChildCount());
        // Home and End become a step by the number of content children: with 5 pages End asks for
        // +5 where 4 would reach the last from the first. This relies on StepPages stopping at the
        // ends.
        return pager->StepPages(page != 0 ? page : end * all);
    }
    if (page != 0) return scroll->PageBy(page);
    return end > 0 ? scroll->ScrollToEnd() : scroll->ScrollToStart();
}

void KeyboardFocus::LateUpdate(float /*deltaTime*/) {
    // The top can also change without a key press, so it is checked here too, before the ring is
    // placed for the popup now on top.
    FollowTop();
    PlaceRing();
}

void KeyboardFocus::PlaceRing() {
    if (!ring_) return;
    // A hidden or stale focus gives no target, and the ring is switched off below.
    Button* button = visible_ ? Focused() : nullptr;
    const auto* target = button ? button->GetNode().GetComponent<RectTransform>() : nullptr;
    const auto* own = GetNode().GetComponent<RectTransform>();
    if (!target || !own) {
        if (ring_->ActiveSelf()) ring_->SetActive(false);
        return;
    }
    // The ring stays on this node (drawn over every popup) and is laid over the button's rect.
    // The button's world box in this node's own units (the canvas may scale both).
    const Rect box = target->WorldRect();
    const Vector3 low = GetNode().InverseTransformPoint({box.x, box.y, 0});
    const Vector3 high = GetNode().InverseTransformPoint({box.x + box.width, box.y + box.height, 0});
    const Rect frame = own->GetRect();
    auto* rect = ring_->GetComponent<RectTransform>();
    // Replaces the stretch from Awake: with both anchors and the pivot in the lower left corner,
    // the size delta is the full size and the position is that of the ring's lower left corner.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({std::abs(high.x - low.x), std::abs(high.y - low.y)});
    // Local points count from this node's pivot, anchored positions from its lower left corner.
    // With frame.x = -400 a button whose left edge is at -100 goes to 300. The minimum picks the
    // lower corner even if an axis is mirrored.
    rect->SetAnchoredPosition({std::min(low.x, high.x) - frame.x, std::min(low.y, high.y) - frame.y});
    if (!ring_->ActiveSelf()) ring_->SetActive(true);
}

}  // namespace Packs
