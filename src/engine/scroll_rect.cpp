/*
 * Moves a content rectangle inside a viewport in response to drags, wheel scrolls, paging calls
 * and leftover speed. Input handlers work out a target position, CalculateOffset measures how far
 * that target breaks the movement limits, and Place writes the result and raises onValueChanged.
 * During a drag, LateUpdate only samples the speed; after release the same method springs the
 * content back or lets it coast. Limits are measured in the viewport's local space and added
 * straight to the anchored position, so content and viewport must share one scale and orientation.
 */
#include "engine/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas.h"
#include "engine/rect_transform.h"

namespace Packs {

// May still return null when the node has no RectTransform, so callers test the result before
// using it.
RectTransform* ScrollRect::Viewport() const {
    if (viewport_ != nullptr) return viewport_;
    return GetNode().GetComponent<RectTransform>();
}

// Copies settings only: velocity, drag state and onValueChanged start out fresh in the clone. Both
// pointers still name the source's objects until OnCloned passes them through the map.
std::unique_ptr<Component> ScrollRect::Clone() const {
    auto c = std::make_unique<ScrollRect>();
    c->content_ = content_;
    c->viewport_ = viewport_;
    c->horizontal_ = horizontal_;
    c->vertical_ = vertical_;
    c->movement_ = movement_;
    c->inertia_ = inertia_;
    c->decelerationRate_ = decelerationRate_;
    c->elasticity_ = elasticity_;
    c->wheelStep_ = wheelStep_;
    c->SetEnabled(Enabled());
    return c;
}

void ScrollRect::OnCloned(const CloneMap& map) {
    content_ = map.Map(content_);
    viewport_ = map.Map(viewport_);
}

Vector2 ScrollRect::ContentPosition() const {
    return content_ != nullptr ? content_->AnchoredPosition() : Vector2{};
}

// A disabled axis keeps its current coordinate whatever the caller asks for. An unchanged position
// returns early, so listeners hear only real moves, and the event is raised after the write so
// that it carries the new position.
void ScrollRect::Place(Vector2 position) {
    if (content_ == nullptr) return;
    const Vector2 before = content_->AnchoredPosition();
    if (!horizontal_) position.x = before.x;
    if (!vertical_) position.y = before.y;
    if (position == before) return;
    content_->SetAnchoredPosition(position);
    onValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::SetContentPosition(Vector2 position) {
    if (content_ == nullptr) return;
    Place(position);
    // The limits are measured on the content where it now stands, so the raw position has to be
    // placed first and corrected afterwards.
    if (movement_ != MovementType::Unrestricted) Place(ContentPosition() + CalculateOffset({}));
}

// Content and viewport must both be non-null; callers check this first. Taking the minimum and
// maximum over all four corners gives an upright box even when the content is rotated relative to
// the viewport.
void ScrollRect::ContentBounds(Vector2& mn, Vector2& mx) const {
    RectTransform* view = Viewport();
    mn = {1e30f, 1e30f};
    mx = {-1e30f, -1e30f};
    Vector3 corners[4];
    content_->GetWorldCorners(corners);
    for (auto& c : corners) {
        const Vector3 p = view->GetNode().InverseTransformPoint(c);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
}

bool ScrollRect::CanScroll(bool horizontalAxis) const {
    RectTransform* view = Viewport();
    if (content_ == nullptr || view == nullptr || !(horizontalAxis ? horizontal_ : vertical_)) return false;
    if (movement_ == MovementType::Unrestricted) return true;
    Vector2 mn, mx;
    ContentBounds(mn, mx);
    const Rect vr = view->GetRect();
    return horizontalAxis ? mx.x - mn.x > vr.width : mx.y - mn.y > vr.height;
}

bool ScrollRect::OnScroll(const PointerEventData& data) {
    Vector2 d = data.scrollDelta;
    // Wheel down gives d.y = -1, so d.x becomes 1 and, with a step of 120, move.x is -120: the
    // content goes left and shows what lies to the right.
    if (PagesSideways() && d.x == 0) d.x = -d.y;  // an up/down wheel over a sideways view
    Vector2 move;
    bool took = false;
    // Wheel right shows what is on the right (content left); wheel up shows what is above
    // (content down).
    if (d.x != 0 && CanScroll(true)) {
        move.x = -d.x * wheelStep_;
        took = true;
    }
    if (d.y != 0 && CanScroll(false)) {
        move.y = -d.y * wheelStep_;
        took = true;
    }
    if (!took) return false;
    velocity_ = {};
    SetContentPosition(ContentPosition() + move);
    // Keeps LateUpdate from reading the wheel's jump as drag speed if a drag is in progress.
    previousPosition_ = ContentPosition();
    return true;
}

bool ScrollRect::PageBy(int pages) {
    RectTransform* view = Viewport();
    const bool sideways = PagesSideways();
    if (pages == 0 || view == nullptr || !CanScroll(sideways)) return false;
    const Vector2 size = view->Size();
    Vector2 move;
    if (sideways) {
        // Showing the next page moves the content left, or up in the vertical case below. With a
        // viewport 300 high, +1 adds 300 to y and SetContentPosition then cuts the move back at
        // the last edge.
        move.x = -size.x * static_cast<float>(pages);
    } else {
        move.y = size.y * static_cast<float>(pages);
    }
    velocity_ = {};
    SetContentPosition(ContentPosition() + move);
    return true;
}

bool ScrollRect::ScrollToStart() {
    const bool sideways = PagesSideways();
    if (!CanScroll(sideways)) return false;
    velocity_ = {};
    // The current value of the other axis is passed back in, so only the paging axis moves.
    const Vector2 n = NormalizedPosition();
    SetNormalizedPosition(sideways ? Vector2{0, n.y} : Vector2{n.x, 1});
    return true;
}

bool ScrollRect::ScrollToEnd() {
    const bool sideways = PagesSideways();
    if (!CanScroll(sideways)) return false;
    velocity_ = {};
    const Vector2 n = NormalizedPosition();
    SetNormalizedPosition(sideways ? Vector2{1, n.y} : Vector2{n.x, 0});
    return true;
}

// Returns the correction for the content as if it had already moved by `delta`; zero means that
// the limits hold. For a viewport spanning y 0 to 100 and content spanning -250 to 50, the top
// edge falls short by 50, so offset.y is 50. Content that fits is tested first, because it is
// aligned to one fixed edge rather than kept covering the viewport.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    RectTransform* view = Viewport();
    if (content_ == nullptr || view == nullptr || movement_ == MovementType::Unrestricted) return {};
    const Rect vr = view->GetRect();
    Vector2 mn, mx;
    ContentBounds(mn, mx);
    mn += delta;
    mx += delta;
    Vector2 offset;
    if (horizontal_) {
        if (mx.x - mn.x <= vr.width) {
            offset.x = vr.xMin() - mn.x;  // pinned left
        } else if (mn.x > vr.xMin()) {
            offset.x = vr.xMin() - mn.x;
        } else if (mx.x < vr.xMax()) {
            offset.x = vr.xMax() - mx.x;
        }
    }
    if (vertical_) {
        if (mx.y - mn.y <= vr.height) {
            offset.y = vr.yMax() - mx.y;  // pinned top
        } else if (mx.y < vr.yMax()) {
            offset.y = vr.yMax() - mx.y;
        } else if (mn.y > vr.yMin()) {
            offset.y = vr.yMin() - mn.y;
        }
    }
    return offset;
}

Vector2 ScrollRect::NormalizedPosition() const {
    RectTransform* view = Viewport();
    if (content_ == nullptr || view == nullptr) return {};
    const Rect vr = view->GetRect();
    Vector3 corners[4];
    content_->GetWorldCorners(corners);
    const Vector3 lo = view->GetNode().InverseTransformPoint(corners[0]);
    const Vector3 hi = view->GetNode().InverseTransformPoint(corners[2]);
    const float cw = hi.x - lo.x, ch = hi.y - lo.y;
    Vector2 n;
    // The hidden width left of the viewport divided by the total hidden width: content 300 wide in
    // a viewport 100 wide, starting 50 to the left, gives 50 / 200 = 0.25. Content that fits
    // reports 0, and 1 for y, matching the top-left pin and avoiding a division by zero.
    n.x = cw > vr.width ? (vr.xMin() - lo.x) / (cw - vr.width) : 0.0f;
    n.y = ch > vr.height ? (vr.yMin() - lo.y) / (ch - vr.height) : 1.0f;
    return n;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    RectTransform* view = Viewport();
    if (content_ == nullptr || view == nullptr) return;
    const Rect vr = view->GetRect();
    Vector3 corners[4];
    content_->GetWorldCorners(corners);
    const Vector3 lo = view->GetNode().InverseTransformPoint(corners[0]);
    const Vector3 hi = view->GetNode().InverseTransformPoint(corners[2]);
    const float cw = hi.x - lo.x, ch = hi.y - lo.y;
    Vector2 delta;
    // Inverts NormalizedPosition: 0.25 with 200 hidden units puts the left edge 50 before the
    // viewport's, and delta is the distance there from the present edge. An axis whose content
    // fits stays put. Values outside 0 to 1 are not clamped here.
    if (cw > vr.width) delta.x = (vr.xMin() - position.x * (cw - vr.width)) - lo.x;
    if (ch > vr.height) delta.y = (vr.yMin() - position.y * (ch - vr.height)) - lo.y;
    Place(ContentPosition() + delta);
}

// Needs a Canvas found through the node's parents; on failure `local` is left untouched.
bool ScrollRect::PointerToViewport(Vector2 screen, Vector2& local) const {
    RectTransform* view = Viewport();
    const Canvas* canvas = GetNode().GetComponentInParent<Canvas>();
    if (view == nullptr || canvas == nullptr) return false;
    local = view->GetNode().InverseTransformPoint(canvas->ScreenToWorld(screen)).xy();
    return true;
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    // From the press point, so the content stays under the finger across the drag threshold.
    if (content_ == nullptr || !PointerToViewport(data.pressPosition, pointerStart_)) return;
    dragging_ = true;
    velocity_ = {};
    contentStart_ = ContentPosition();
    previousPosition_ = contentStart_;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    Vector2 local;
    if (!dragging_ || !PointerToViewport(data.position, local)) return;
    // Computed from the drag's start rather than the last event, so the edge resistance below is
    // not compounded from one event to the next.
    Vector2 position = contentStart_ + (local - pointerStart_);
    const Vector2 offset = CalculateOffset(position - ContentPosition());
    if (movement_ == MovementType::Clamped) {
        position += offset;
    } else if (movement_ == MovementType::Elastic) {
        // Pulling past the edge moves the content less and less.
        RectTransform* view = Viewport();
        const Vector2 size = view != nullptr ? view->Size() : Vector2{1, 1};
        auto rubber = [](float over, float extent) {
            // The visible pull grows ever more slowly and stays below `extent`: dragging 100 past
            // the edge of a 100-unit viewport shows 100 × (1 - 1 / 1.55), about 35. `offset`
            // points back to the edge, so adding it and subtracting the rubber value leaves the
            // content that far outside.
            return extent <= 0
                       ? 0.0f
                       : (1 - 1 / (std::abs(over) * 0.55f / extent + 1)) * extent * (over < 0 ? -1.0f : 1.0f);
        };
        if (offset.x != 0) position.x += offset.x - rubber(offset.x, size.x);
        if (offset.y != 0) position.y += offset.y - rubber(offset.y, size.y);
    }
    Place(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& /*data*/) {
    // velocity_ is kept, as LateUpdate coasts on it from the next call.
    dragging_ = false;
}

void ScrollRect::LateUpdate(float dt) {
    if (content_ == nullptr || dt <= 0) return;
    const Vector2 position = ContentPosition();
    const Vector2 offset = CalculateOffset({});
    if (dragging_) {
        const Vector2 instant = (position - previousPosition_) / dt;
        // Blends towards the latest speed so one jerky frame doesn't decide the throw. At dt =
        // 0.02 the weight is 0.2; from 0.1 s upwards the new sample replaces the old value.
        // Holding still before release lets the speed die away.
        velocity_ = velocity_ + (instant - velocity_) * std::min(1.0f, dt * 10);
        previousPosition_ = position;
        return;
    }
    Vector2 next = position;
    if (movement_ == MovementType::Elastic && (offset.x != 0 || offset.y != 0)) {
        // Spring back over about `elasticity` seconds.
        const float k = elasticity_ > 0 ? std::min(1.0f, dt / elasticity_) : 1.0f;
        // With dt = 0.02 and elasticity 0.1, k is 0.2, so an offset of 50 shrinks to 40 in one
        // step. That approach alone would never quite arrive, hence the snap below half a unit.
        next = position + offset * k;
        if (std::abs(offset.x) < 0.5f && std::abs(offset.y) < 0.5f) next = position + offset;
        velocity_ = {};
    } else if (inertia_ && (velocity_.x != 0 || velocity_.y != 0)) {
        // Raising the rate to dt makes the decay depend on elapsed time, not on the number of
        // frames. Speeds under 1 unit per second are cut to zero so that coasting ends.
        const float factor = std::pow(decelerationRate_, dt);
        velocity_ = velocity_ * factor;
        if (std::abs(velocity_.x) < 1) velocity_.x = 0;
        if (std::abs(velocity_.y) < 1) velocity_.y = 0;
        next = position + velocity_ * dt;
        if (movement_ == MovementType::Clamped) {
            // Only the axis that hit an edge loses its speed; the other one keeps coasting.
            // Elastic content may run past the edge here, and the spring branch takes over on the
            // next call.
            const Vector2 o = CalculateOffset(next - position);
            if (o.x != 0) velocity_.x = 0;
            if (o.y != 0) velocity_.y = 0;
            next += o;
        }
    } else if (!inertia_) {
        velocity_ = {};
    }
    Place(next);
    previousPosition_ = ContentPosition();
}

}  // namespace Packs
