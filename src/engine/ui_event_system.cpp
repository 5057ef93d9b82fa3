/*
 * Turns screen points into calls on handler components. Raycast picks the hit node, FindHandler
 * climbs from it to the nearest node with the wanted handler, and Execute calls that node's
 * handlers. PointerDown stores the chosen targets per finger in presses_, PointerMove updates them
 * and PointerUp removes them, so a move or lift without an earlier down does nothing. Handlers may
 * change the scene or the presses while they run, so targets carry a life token and event data is
 * copied before the calls.
 */
#include "engine/ui_event_system.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/canvas.h"
#include "engine/component.h"
#include "engine/graphic.h"
#include "engine/i_begin_drag_handler.h"
#include "engine/i_drag_handler.h"
#include "engine/i_end_drag_handler.h"
#include "engine/i_pointer_click_handler.h"
#include "engine/i_pointer_down_handler.h"
#include "engine/i_pointer_up_handler.h"
#include "engine/i_scroll_handler.h"
#include "engine/rect_mask.h"
#include "engine/rect_transform.h"

namespace Packs {

namespace {

// Handlers are found by a dynamic_cast from the component to the interface, so implementing the
// interface is enough and nothing has to be registered.
template <typename H>
bool HasHandler(const Node& node) {
    for (const auto& c : node.Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get()) != nullptr) return true;
    return false;
}

template <typename H>
Node* FindHandler(Node* from) {
    for (Node* n = from; n != nullptr; n = n->Parent())
        if (n->IsLive() && HasHandler<H>(*n)) return n;
    return nullptr;
}

// The handlers are gathered before the first call, so one that adds a component to the node does
// not disturb the loop over Components(). A null node, such as an expired target, is ignored.
template <typename H, typename F>
void Execute(Node* node, F&& call) {
    if (node == nullptr || !node->IsLive()) return;
    std::vector<H*> handlers;
    for (const auto& c : node->Components())
        if (c->IsActiveAndEnabled())
            if (auto* h = dynamic_cast<H*>(c.get())) handlers.push_back(h);
    for (H* h : handlers) call(*h);
}

// Walks depth first and lets later matches overwrite `hit`, so the last match in scene order wins
// and a child beats its parent. A mask that does not hold the point cuts off its whole subtree.
void RaycastNode(Node& node, Vector2 world, Node*& hit) {
    if (!node.IsLive()) return;
    if (node.GetComponent<RectMask>() != nullptr) {
        if (auto* rt = node.GetComponent<RectTransform>()) {
            const Vector3 local = node.InverseTransformPoint({world.x, world.y, 0});
            if (!rt->GetRect().Contains(local.xy())) return;
        }
    }
    for (const auto& c : node.Components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g != nullptr && g->IsActiveAndEnabled() && g->RaycastTarget() && g->ContainsWorldPoint(world))
            hit = &node;
    }
    for (const auto& child : node.Children()) RaycastNode(*child, world, hit);
}

// `depth` counts from the starting node, which is 0. Children are visited even when the point lies
// outside an unmasked parent, because they may reach beyond its rect.
void CollectScrollViews(Node& node, Vector2 world, int depth, std::vector<std::pair<int, Node*>>& out) {
    if (!node.IsLive()) return;
    const auto* rt = node.GetComponent<RectTransform>();
    const bool inside =
        rt != nullptr && rt->GetRect().Contains(node.InverseTransformPoint({world.x, world.y, 0}).xy());
    if (node.GetComponent<RectMask>() != nullptr && !inside) return;
    if (inside && HasHandler<IScrollHandler>(node)) out.push_back({depth, &node});
    for (const auto& child : node.Children()) CollectScrollViews(*child, world, depth + 1, out);
}

}  // namespace

Node* UiEventSystem::Raycast(Vector2 screen) const {
    std::vector<Canvas*> order(canvases_.begin(), canvases_.end());
    // The sort must be stable, since the loop below reverses runs of equal order. With A(0), B(5),
    // C(0) the sort gives B, A, C and the reversal gives B, C, A.
    std::stable_sort(order.begin(), order.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() > b->SortingOrder(); });
    // Equal sorting orders: the later canvas draws on top, so test it first.
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        while (j < order.size() && order[j]->SortingOrder() == order[i]->SortingOrder()) ++j;
        std::reverse(order.begin() + static_cast<long>(i), order.begin() + static_cast<long>(j));
        i = j;
    }
    for (Canvas* canvas : order) {
        Node* hit = nullptr;
        const Vector3 world = canvas->ScreenToWorld(screen);
        RaycastNode(canvas->GetNode(), world.xy(), hit);
        if (hit != nullptr) return hit;
    }
    return nullptr;
}

Node* UiEventSystem::Scroll(Vector2 screen, Vector2 delta) {
    PointerEventData data;
    data.position = data.pressPosition = screen;
    data.scrollDelta = delta;
    data.eligibleForClick = false;
    Node* hit = Raycast(screen);
    data.pressNode = hit;
    if (hit == nullptr) return nullptr;
    // Asks the node's handlers from last to first and stops at the first that returns true; a
    // refusal lets the scroll pass on to the next node.
    auto offer = [&](Node& n) {
        std::vector<IScrollHandler*> handlers;
        for (const auto& c : n.Components())
            if (c->IsActiveAndEnabled())
                if (auto* h = dynamic_cast<IScrollHandler*>(c.get())) handlers.push_back(h);
        for (auto h = handlers.rbegin(); h != handlers.rend(); ++h)
            if ((*h)->OnScroll(data)) return true;
        return false;
    };
    // Scroll views drawn over the hit without a graphic of their own there (a pager's bare
    // viewport over its panel) are under the pointer as well: the deepest first.
    if (const Canvas* canvas = hit->GetComponentInParent<Canvas>()) {
        std::vector<std::pair<int, Node*>> inside;
        CollectScrollViews(*hit, canvas->ScreenToWorld(screen).xy(), 0, inside);
        std::stable_sort(inside.begin(), inside.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [depth, n] : inside)
            if (n != hit && offer(*n)) return n;
    }
    for (Node* n = hit; n != nullptr; n = n->Parent())
        if (n->IsLive() && offer(*n)) return n;
    return nullptr;
}

void UiEventSystem::PointerDown(int fingerId, Vector2 screen) {
    Press press;
    press.data.fingerId = fingerId;
    press.data.position = press.data.pressPosition = screen;
    Node* hit = Raycast(screen);
    press.data.pressNode = hit;
    if (hit != nullptr) {
        // A null node gets an empty token, which counts as expired, so Get() returns nullptr for
        // it too.
        auto target = [](Node* n) {
            return Target{n, n != nullptr ? n->LifeToken() : std::weak_ptr<const void>()};
        };
        press.down = target(FindHandler<IPointerDownHandler>(hit));
        press.click = target(FindHandler<IPointerClickHandler>(hit));
        press.drag = target(FindHandler<IDragHandler>(hit));
        // Without a down handler the slot holds the nearest up handler, so that node still hears
        // the release. The down call below then finds nothing to run on it.
        if (press.down.node == nullptr) press.down = target(FindHandler<IPointerUpHandler>(hit));
    }
    presses_[fingerId] = press;
    const PointerEventData data = press.data;
    Execute<IPointerDownHandler>(press.down.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void UiEventSystem::PointerMove(int fingerId, Vector2 screen) {
    auto it = presses_.find(fingerId);
    if (it == presses_.end()) return;
    Press& press = it->second;
    press.data.delta = screen - press.data.position;
    press.data.position = screen;
    Node* drag = press.drag.Get();
    // Distance is measured from the press point, not the last move: with a threshold of 10, two
    // moves of 6 the same way reach 12 and begin the drag on the second.
    if (!press.data.dragging && drag != nullptr &&
        Vector2::Distance(screen, press.data.pressPosition) >= dragThreshold_) {
        press.data.dragging = true;
        press.data.eligibleForClick = false;
        const PointerEventData data = press.data;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    // OnBeginDrag may have released the finger, which would leave `press` dangling, so the entry
    // is looked up again. The move that begins a drag also delivers the first OnDrag.
    it = presses_.find(fingerId);
    if (it == presses_.end() || !it->second.data.dragging) return;
    const PointerEventData data = it->second.data;
    Execute<IDragHandler>(it->second.drag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void UiEventSystem::PointerUp(int fingerId, Vector2 screen) {
    auto it = presses_.find(fingerId);
    if (it == presses_.end()) return;
    // Copied and erased before any handler runs, so a handler that starts a new press for this
    // finger does not lose it afterwards.
    Press press = it->second;
    presses_.erase(it);
    press.data.delta = screen - press.data.position;
    press.data.position = screen;
    const PointerEventData data = press.data;
    Execute<IPointerUpHandler>(press.down.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (press.data.eligibleForClick && press.click.Get() != nullptr) {
        Node* upHit = Raycast(screen);
        // Handler nodes are compared, not hit nodes, so pressing a button's label and lifting over
        // its icon still clicks. The raycast follows OnPointerUp and sees what that changed.
        if (upHit != nullptr && FindHandler<IPointerClickHandler>(upHit) == press.click.Get())
            Execute<IPointerClickHandler>(press.click.Get(),
                                          [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (press.data.dragging)
        Execute<IEndDragHandler>(press.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

}  // namespace Packs
