/*
 * Lays out a UI root for a window and converts points between the window and the canvas's world
 * space. Fit gets the factor from ScaleFactorFor, sizes the rect in canvas units, then scales and
 * places the node to cover the window or the render camera's view. ScreenToWorld and WorldToScreen
 * take the same choice between camera and plain pixels.
 */
#include "engine/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/rect_transform.h"

namespace Packs {

// Adds the RectTransform when the node has none; Awake calls this for that effect alone.
RectTransform& Canvas::Rect() const {
    auto* rt = GetNode().GetComponent<RectTransform>();
    if (rt == nullptr) rt = &GetNode().AddComponent<RectTransform>();
    return *rt;
}

Vector2 Canvas::Size() const {
    return Rect().Size();
}

void Canvas::Awake() {
    Rect();
}

void Canvas::OnEnable() {
    if (Engine* e = GetEngine()) {
        e->RegisterCanvas(*this);
        Fit(e->GetScreen().size);
    }
}

void Canvas::OnDisable() {
    if (Engine* e = GetEngine()) e->UnregisterCanvas(*this);
}

void Canvas::OnCloned(const CloneMap& map) {
    camera_ = map.Map(camera_);
}

float Canvas::ScaleFactorFor(CanvasScaleMode mode, Vector2 reference, Vector2 landscapeReference, float match,
                             Vector2 pixels) {
    // Zero marks an unusable size, and Fit then keeps the previous layout.
    if (pixels.x <= 0 || pixels.y <= 0 || reference.x <= 0 || reference.y <= 0) return 0;
    if (mode == CanvasScaleMode::FitReference) {
        Vector2 r = reference;
        if (pixels.x > pixels.y) {
            // A 1920×1080 window with a 1080×1920 reference uses 1920×1080 and gets scale 1; the
            // unturned reference would give 1080 / 1920 = 0.5625.
            r = landscapeReference.x > 0 && landscapeReference.y > 0 ? landscapeReference
                                                                     : Vector2{reference.y, reference.x};
        }
        return std::min(pixels.x / r.x, pixels.y / r.y);
    }
    // Blending logarithms lets doubling and halving cancel out: ratios 2 and 0.5 with match 0.5
    // give 2^0 = 1, where a plain average gives 1.25.
    const float logW = std::log2(pixels.x / reference.x);
    const float logH = std::log2(pixels.y / reference.y);
    return std::exp2(logW + (logH - logW) * match);
}

void Canvas::Fit(Vector2 pixels) {
    const float scale = ScaleFactorFor(mode_, reference_, landscape_, match_, pixels);
    if (scale <= 0) return;
    scaleFactor_ = scale;
    RectTransform& rt = Rect();
    const Vector2 size{pixels.x / scaleFactor_, pixels.y / scaleFactor_};
    if (!(rt.AnchorMin() == Vector2{0.5f, 0.5f}) || !(rt.AnchorMax() == Vector2{0.5f, 0.5f}))
        rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (!(rt.Pivot() == Vector2{0.5f, 0.5f})) rt.SetPivot({0.5f, 0.5f});
    if (!(rt.SizeDelta() == size)) rt.SetSizeDelta(size);
    Node& node = GetNode();
    node.SetLocalRotation(0);
    if (camera_ != nullptr) {
        const Vector3 cam = camera_->GetNode().WorldPosition();
        // World units per canvas unit: with orthographic size 5, factor 0.5 and height 960, k is
        // 10 × 0.5 / 960, about 0.0052, so the 1920 units of canvas height span the 10 visible
        // world units.
        const float k = 2.0f * camera_->OrthographicSize() * scaleFactor_ / pixels.y;
        node.SetLocalScale({k, k, 1});
        node.SetLocalPosition({cam.x, cam.y, cam.z + planeDistance_});
    } else {
        node.SetLocalScale({scaleFactor_, scaleFactor_, 1});
        // The pivot is the rect's centre, so the node sits mid-window to put the bottom-left
        // corner at pixel (0, 0).
        node.SetLocalPosition({pixels.x * 0.5f, pixels.y * 0.5f, 0});
    }
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    if (camera_ != nullptr) return camera_->ScreenToWorldPoint({screen.x, screen.y, planeDistance_});
    return {screen.x, screen.y, 0};
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    if (camera_ != nullptr) return camera_->WorldToScreenPoint(world).xy();
    return world.xy();
}

}  // namespace Packs
