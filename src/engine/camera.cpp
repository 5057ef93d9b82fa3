/*
 * Converts points between world, screen and viewport space, and keeps the camera registered with
 * the engine while it is enabled. The conversions share one ratio, window height to twice the
 * orthographic size, centred on the node's world position. The viewport methods go through the
 * screen ones, so a change to the screen mapping carries over to them.
 */
#include "engine/camera.h"

#include "engine/engine.h"

namespace Packs {

Vector2 Camera::PixelSize() const {
    if (const Engine* e = GetEngine()) return e->GetScreen().size;
    return pixelOverride_;
}

float Camera::Aspect() const {
    const Vector2 s = PixelSize();
    return s.y > 0 ? s.x / s.y : 1.0f;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector2 s = PixelSize();
    const Vector3 cam = GetNode().WorldPosition();
    // Pixels per world unit: a height of 960 and a size of 5 give 960 / 10 = 96, so a point one
    // unit right of the camera lands 96 pixels right of the centre.
    const float k = s.y / (2.0f * orthographicSize_);
    return {(world.x - cam.x) * k + s.x * 0.5f, (world.y - cam.y) * k + s.y * 0.5f, world.z - cam.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector2 s = PixelSize();
    const Vector3 cam = GetNode().WorldPosition();
    // A window without height counts as one pixel high, which avoids a division by zero.
    const float k = (2.0f * orthographicSize_) / (s.y > 0 ? s.y : 1.0f);
    return {(screen.x - s.x * 0.5f) * k + cam.x, (screen.y - s.y * 0.5f) * k + cam.y, cam.z + screen.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector2 s = PixelSize();
    const Vector3 p = WorldToScreenPoint(world);
    return {s.x > 0 ? p.x / s.x : 0, s.y > 0 ? p.y / s.y : 0, p.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector2 s = PixelSize();
    return ScreenToWorldPoint({viewport.x * s.x, viewport.y * s.y, viewport.z});
}

Rect Camera::WorldView() const {
    const Vector3 cam = GetNode().WorldPosition();
    const float h = orthographicSize_, w = h * Aspect();
    return {cam.x - w, cam.y - h, 2 * w, 2 * h};
}

Affine2 Camera::WorldToPixels() const {
    const Vector2 s = PixelSize();
    const Vector3 cam = GetNode().WorldPosition();
    const float k = s.y / (2.0f * orthographicSize_);
    Affine2 m;
    m.a = k;
    // The minus turns y downwards: with height 960, k = 96 and the camera at y 0, world y 1 maps
    // to 480 - 96 = 384, above the centre.
    m.d = -k;
    m.tx = s.x * 0.5f - cam.x * k;
    m.ty = s.y * 0.5f + cam.y * k;
    return m;
}

void Camera::OnEnable() {
    if (Engine* e = GetEngine()) e->RegisterCamera(*this);
}

void Camera::OnDisable() {
    if (Engine* e = GetEngine()) e->UnregisterCamera(*this);
}

}  // namespace Packs
