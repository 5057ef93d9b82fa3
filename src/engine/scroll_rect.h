#pragma once
// ScrollRect: a scroll view. Dragging moves `content` (a direct child of `viewport`, by
// default this node) along the enabled axes. Movement types:
//   Unrestricted  no limits
//   Clamped       the content never leaves the viewport (a content smaller than the viewport
//                 stays pinned to its top-left)
//   Elastic       it may be pulled past the edge and springs back
// With inertia the content coasts after a drag, its velocity multiplied by decelerationRate
// every second. onValueChanged carries the normalised position whenever the content moved.
// The mouse wheel (or a touchpad) moves the content by the scroll delta × wheelStep along an axis the
// view scrolls on (a view that scrolls only sideways takes an up/down wheel as left/right), limited
// as a drag is, without the elastic pull; a view whose content fits on that axis lets the scroll
// pass to the view around it. PageBy / ScrollToStart / ScrollToEnd serve the keyboard.

#include "core/event.h"
#include "core/vector2.h"
#include "engine/component.h"
#include "engine/i_begin_drag_handler.h"
#include "engine/i_drag_handler.h"
#include "engine/i_end_drag_handler.h"
#include "engine/i_scroll_handler.h"

namespace Packs {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    RectTransform* Content() const { return content_; }
    void SetContent(RectTransform* content) { content_ = content; }
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }

    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType GetMovementType() const { return movement_; }
    void SetMovementType(MovementType type) { movement_ = type; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }

    // Content units one wheel notch moves.
    float WheelStep() const { return wheelStep_; }
    void SetWheelStep(float units) { wheelStep_ = units; }

    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool Dragging() const { return dragging_; }

    // 0 … 1 per axis: x from the left edge, y from the bottom edge (1 is the top).
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    // The content's anchored position; setting it applies the movement limits.
    Vector2 ContentPosition() const;
    void SetContentPosition(Vector2 position);

    // The content is larger than the viewport on that axis and the view scrolls on it.
    bool CanScroll(bool horizontalAxis) const;
    // The axis pages and the keys act on: vertical unless the view scrolls only sideways.
    bool PagesSideways() const { return horizontal_ && !vertical_; }
    // Moves by whole viewports: +1 shows the next one (down, or right for a sideways view).
    bool PageBy(int pages);
    // To the first (top / left) or the last content.
    bool ScrollToStart();
    bool ScrollToEnd();

    bool OnScroll(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

    Event<Vector2> onValueChanged;

    void OnCloned(const CloneMap& map) override;
    std::unique_ptr<Component> Clone() const override;

  protected:
    void LateUpdate(float deltaTime) override;

  private:
    // How far the content must move (viewport units) to satisfy the limits.
    Vector2 CalculateOffset(Vector2 delta) const;
    // The content's bounds in the viewport's local space.
    void ContentBounds(Vector2& mn, Vector2& mx) const;
    bool PointerToViewport(Vector2 screen, Vector2& local) const;
    void Place(Vector2 position);

    RectTransform* content_ = nullptr;
    RectTransform* viewport_ = nullptr;
    bool horizontal_ = false;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float elasticity_ = 0.1f;
    float wheelStep_ = 120.0f;  // a little under a button's height at the reference size

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
};

}  // namespace Packs
