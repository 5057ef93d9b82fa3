/*
 * Rebuilds a DrawList for one frame, in back-to-front order. Build resets the list, notes which
 * nodes carry canvases, then has CollectWorld gather the remaining drawables so they can be sorted
 * before they emit. Canvas subtrees follow through EmitUi, which emits while it walks and needs no
 * sorting within a canvas. The member vectors are scratch space refilled by Build, and their raw
 * pointers are meant for that one pass.
 */
#include "engine/draw_list_builder.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/draw_context.h"
#include "engine/drawable.h"
#include "engine/rect_mask.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"

namespace Packs {

void DrawListBuilder::CollectWorld(const Node& node, const Affine2& parent) {
    if (!node.IsLive()) return;
    // Returning here leaves out the canvas's whole subtree, which EmitUi draws later.
    for (const Node* c : canvasNodes_)
        if (c == &node) return;
    const Affine2 world = parent * node.LocalMatrix();
    for (const auto& c : node.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (const Drawable* d = c->AsDrawable())
            items_.push_back({d, world, d->SortingLayer(), d->OrderInLayer(), items_.size()});
    }
    for (const auto& child : node.Children()) CollectWorld(*child, world);
}

// The clip is passed by value, so a mask narrows it for this node and its descendants but not for
// siblings.
void DrawListBuilder::EmitUi(const Node& node, const Affine2& parent, DrawList& out, const Affine2& toPixels,
                             ITextMeasurer* measurer, std::optional<Rect> clip) {
    if (!node.IsLive()) return;
    const Affine2 world = parent * node.LocalMatrix();
    if (node.GetComponent<RectMask>() != nullptr) {
        if (const auto* rt = node.GetComponent<RectTransform>()) {
            const Rect r = rt->GetRect();
            const Affine2 m = toPixels * world;
            // All four corners are mapped because the clip is an upright rectangle: a 100-pixel
            // square mask turned by 45 degrees clips to its bounds, about 141 pixels wide.
            const Vector2 p[4] = {m.Apply(r.Min()), m.Apply({r.xMax(), r.yMin()}), m.Apply(r.Max()),
                                  m.Apply({r.xMin(), r.yMax()})};
            Vector2 mn = p[0], mx = p[0];
            for (const auto& q : p) {
                mn = {std::min(mn.x, q.x), std::min(mn.y, q.y)};
                mx = {std::max(mx.x, q.x), std::max(mx.y, q.y)};
            }
            const Rect mask = Rect::MinMax(mn, mx);
            // Nested masks only shrink the clip: 0 to 100 inside 50 to 200 leaves 50 to 100.
            clip = clip ? clip->Intersect(mask) : mask;
        }
    }
    DrawContext ctx{out, toPixels, clip, measurer};
    for (const auto& c : node.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (const Drawable* d = c->AsDrawable()) d->Emit(ctx, world);
    }
    for (const auto& child : node.Children()) EmitUi(*child, world, out, toPixels, measurer, clip);
}

void DrawListBuilder::Build(Scene* scene, const Camera* mainCamera, const std::vector<Canvas*>& canvases,
                            const ScreenInfo& screen, ITextMeasurer* measurer, DrawList& out) {
    const int w = static_cast<int>(screen.size.x), h = static_cast<int>(screen.size.y);
    // Done before the scene check, so a null scene still yields a cleared frame.
    out.Reset(w, h, mainCamera != nullptr ? mainCamera->BackgroundColor() : Color::Black());
    if (scene == nullptr) return;

    canvasNodes_.clear();
    for (const Canvas* canvas : canvases) canvasNodes_.push_back(&canvas->GetNode());
    if (mainCamera != nullptr) {
        items_.clear();
        CollectWorld(scene->Root(), Affine2{});
        // Stability keeps the depth-first order for equal layer and order.
        std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            return a.order < b.order;
        });
        DrawContext ctx{out, mainCamera->WorldToPixels(), std::nullopt, measurer};
        for (const Item& item : items_) item.drawable->Emit(ctx, item.world);
    }

    std::vector<Canvas*> order(canvases.begin(), canvases.end());
    std::stable_sort(order.begin(), order.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    Affine2 overlay;
    // Flips y for canvases without a camera: pixel y = h - y, so at height 600, y = 0 lands on the
    // bottom edge.
    overlay.d = -1;
    overlay.ty = static_cast<float>(h);
    for (const Canvas* canvas : order) {
        const Node& node = canvas->GetNode();
        if (node.GetScene() != scene) continue;
        // The parent's matrix, not the canvas's own, because EmitUi multiplies in the node's local
        // matrix itself.
        const Affine2 parent = node.Parent() != nullptr ? node.Parent()->WorldMatrix() : Affine2{};
        const Affine2 toPixels =
            canvas->RenderCamera() != nullptr ? canvas->RenderCamera()->WorldToPixels() : overlay;
        EmitUi(node, parent, out, toPixels, measurer, std::nullopt);
    }
}

}  // namespace Packs
