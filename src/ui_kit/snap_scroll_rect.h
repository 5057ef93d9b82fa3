#pragma once
// SnapScrollRect: sits beside a ScrollView and settles its content on one child. While dragging it
// tracks a smoothed content velocity; when the drag ends it predicts where the content would coast
// to and snaps to the child that would then be nearest the viewport's centre, moving the content
// with a circular ease-out for at most 0.4 seconds.
//
// The scroll view itself is set to clamped movement without inertia while this is enabled. Children
// are snapped by bringing their origin onto the viewport's origin, so pages are usually laid out
// with their pivots at their centres and the viewport's pivot at its centre.
//
// The mouse wheel (or a touchpad) turns pages: scroll deltas along the pager's axis add up (an up/down
// wheel over a sideways pager counts as left/right), and every whole notch moves one page on from the
// page it shows or is settling on; a turn of direction starts the count afresh.

#include <memory>
#include <vector>

#include "core/vector2.h"
#include "engine/component.h"
#include "engine/i_begin_drag_handler.h"
#include "engine/i_drag_handler.h"
#include "engine/i_end_drag_handler.h"
#include "engine/i_scroll_handler.h"
#include "engine/scroll_rect.h"
#include "engine/task.h"
#include "ui_kit/scene_callback.h"

namespace Packs {

class SnapScrollRect : public Component,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler,
                       public IScrollHandler {
  public:
    // The scroll view whose content it settles.
    explicit SnapScrollRect(ScrollRect& scrollRect) : scrollRect(&scrollRect) {}

    // Velocity factor per frame; must be below 0.99 for the coasting prediction.
    float decelerationRate = 0.135f;
    // Smoothed content velocity, in content units per second.
    Vector2 velocity;
    SceneCallback<Node&> onSnapToTarget;
    SceneCallback<> onBeginDrag;
    // The time step of the coasting prediction (the engine's fixed step).
    float fixedTimeStep = 0.02f;

    void SnapTo(Node& target) { SnapTo(target, true); }
    void SnapTo(Node& target, bool isNeedAnimation);
    void DetectAndSnap();

    // Moves `pages` pages on (+1 the next: right, or down for a vertical pager), from the page being
    // settled on or else the one nearest the centre; false when there is no page.
    bool StepPages(int pages);
    // Wheel notches counted towards the next page.
    float WheelAccumulated() const { return wheelAccumulated_; }

    bool OnScroll(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

    // A move is running.
    bool IsMoving() const { return coMoveContent_.IsRunning(); }

    std::unique_ptr<Component> Clone() const override;
    void OnCloned(const CloneMap& map) override;

  protected:
    void OnEnable() override;
    void Update(float deltaTime) override;

    SnapScrollRect(const SnapScrollRect& other);

  private:
    float Now() const;
    Vector2 ContentPosition() const;
    void PlaceContent(Vector2 position);
    Task MoveContent(Node& target, Vector2 goal, float moveTime);

    std::vector<Node*> Pages() const;
    int NearestPage(const std::vector<Node*>& pages) const;

    TaskHandle coMoveContent_;
    float wheelAccumulated_ = 0;
    // The page the last StepPages went to, while its move runs.
    Node* stepTarget_ = nullptr;
    std::weak_ptr<const void> stepTargetLife_;
    // A move was started and did not reach its end (also when a drag stopped it).
    bool moveUnfinished_ = false;
    float lastTimeDrag_ = 0;
    Vector2 lastContentPosition_;

  private:
    // Set by the constructor; never null.
    ScrollRect* scrollRect;
};

}  // namespace Packs
