#pragma once
// UiEventSystem: turns fingers into pointer events on UI nodes. A press hits the top-most
// raycast-target Graphic under it (canvases by sorting order, then scene order; masks clip).
// Each event goes to every running component implementing the handler on the nearest node,
// from the hit node upwards, that has one:
//   down    IPointerDownHandler
//   move    past the drag threshold: IBeginDragHandler, then IDragHandler on every move
//   up      IPointerUpHandler on the pressed handler; IPointerClickHandler when the finger lifts
//           over the same click handler it pressed and no drag began; IEndDragHandler
// A drag begins only where a drag handler exists, so a button inside a scroll view gets no
// click once the finger dragged the view.
// A wheel scroll goes to the innermost IScrollHandler under the pointer that takes it (a scroll view
// that moves in that direction): first those inside the raycast hit whose rect holds the point
// (a bare viewport drawn over a panel), deepest first, then the hit and its parents outwards. On one
// node the component added last is asked first, so a pager added beside its scroll view steers it.

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/vector2.h"
#include "engine/pointer_event_data.h"

namespace Packs {

class Canvas;
class Node;

class UiEventSystem {
  public:
    explicit UiEventSystem(const std::vector<Canvas*>& canvases) : canvases_(canvases) {}

    void PointerDown(int fingerId, Vector2 screen);
    void PointerMove(int fingerId, Vector2 screen);
    void PointerUp(int fingerId, Vector2 screen);

    // Delivers a wheel scroll at the point; returns the node whose handler took it, or nullptr.
    Node* Scroll(Vector2 screen, Vector2 delta);

    // The top-most raycast target under the point, or nullptr.
    Node* Raycast(Vector2 screen) const;
    bool IsOverUi(Vector2 screen) const { return Raycast(screen) != nullptr; }

    // Window pixels a finger must travel before a drag begins.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

  private:
    struct Target {
        Node* node = nullptr;
        std::weak_ptr<const void> life;
        Node* Get() const { return life.expired() ? nullptr : node; }
    };
    struct Press {
        PointerEventData data;
        Target down, click, drag;
    };

    const std::vector<Canvas*>& canvases_;
    std::unordered_map<int, Press> presses_;
    float dragThreshold_ = 10;
};

}  // namespace Packs
