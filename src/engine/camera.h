#pragma once
// Camera: an orthographic camera looking down −z at the plane of its node's position.
// `orthographicSize` is half the visible height in world units; the width follows the screen's
// aspect. Screen points are in window pixels with the origin at the bottom-left (y up); a
// screen point's z is the distance in front of the camera. Viewport points run 0 … 1.
// The first enabled camera of the running scene is the engine's main camera unless one is set.

#include "core/color.h"
#include "core/vector2.h"
#include "engine/affine2.h"
#include "engine/component.h"
#include "engine/rect.h"

namespace Packs {

class Camera : public Cloneable<Camera> {
  public:
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size > 0 ? size : orthographicSize_; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }

    // Window size in pixels: the engine's screen, or the override for cameras outside a scene.
    Vector2 PixelSize() const;
    void SetPixelSizeOverride(Vector2 size) { pixelOverride_ = size; }
    float Aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // The visible world rectangle.
    Rect WorldView() const;
    // World → window pixels with y down (what the draw list uses).
    Affine2 WorldToPixels() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    float orthographicSize_ = 5;
    Color background_ = Color::FromHex(0x1E2230);
    Vector2 pixelOverride_{540, 960};
};

}  // namespace Packs
