#pragma once
// Canvas: the root of a UI tree. Its rect has the reference resolution (1080×1920 by default)
// scaled to the window, in one of two modes:
//   MatchWidthOrHeight (the default)  the scale factor blends matching the width (0) and the
//                                     height (1) logarithmically;
//   FitReference                      the whole reference fits in the window: the smaller of
//                                     width / reference width and height / reference height. A
//                                     window wider than tall uses the landscape reference (the
//                                     reference turned, 1920×1080, unless set), so bars keep a
//                                     sensible size in portrait, landscape and square windows
//                                     alike, and the scale runs on without a jump through the
//                                     square shape.
// The canvas rect is the window size divided by the scale factor.
// Without a render camera the canvas overlays the window and its world space is window pixels
// (origin bottom-left). With one, it lies in that camera's view and its world space is the
// camera's. Canvases draw after the world, in order of sortingOrder, their nodes in scene order.

#include "core/vector2.h"
#include "engine/component.h"

namespace Packs {

enum class CanvasScaleMode { MatchWidthOrHeight, FitReference };

class Camera;
class RectTransform;

class Canvas : public Cloneable<Canvas> {
  public:
    Vector2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r) { reference_ = r; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = m < 0 ? 0 : (m > 1 ? 1 : m); }
    CanvasScaleMode ScaleMode() const { return mode_; }
    void SetScaleMode(CanvasScaleMode mode) { mode_ = mode; }
    // FitReference in windows wider than tall; (0, 0): the reference turned.
    Vector2 LandscapeReferenceResolution() const { return landscape_; }
    void SetLandscapeReferenceResolution(Vector2 r) { landscape_ = r; }
    // The scale factor for a window of `pixels` (0 for an empty window or reference).
    static float ScaleFactorFor(CanvasScaleMode mode, Vector2 reference, Vector2 landscapeReference,
                                float match, Vector2 pixels);
    Camera* RenderCamera() const { return camera_; }
    void SetRenderCamera(Camera* camera) { camera_ = camera; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    float ScaleFactor() const { return scaleFactor_; }
    // Canvas units.
    Vector2 Size() const;
    RectTransform& Rect() const;

    // Window pixels (bottom-left origin) ↔ this canvas's world space.
    Vector3 ScreenToWorld(Vector2 screen) const;
    Vector2 WorldToScreen(Vector3 world) const;

    // Fits the canvas to a window of `pixels`; the engine calls it every frame.
    void Fit(Vector2 pixels);

    void OnCloned(const CloneMap& map) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Vector2 reference_{1080, 1920};
    float match_ = 0;
    CanvasScaleMode mode_ = CanvasScaleMode::MatchWidthOrHeight;
    Vector2 landscape_{0, 0};
    Camera* camera_ = nullptr;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
    float planeDistance_ = 10;
};

}  // namespace Packs
