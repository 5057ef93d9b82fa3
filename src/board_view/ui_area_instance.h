#pragma once
// UIAreaInstance: the shared slot through which components find the registered UI area, its camera
// and its canvas rectangle.

namespace Packs {
class Camera;
class RectTransform;
}  // namespace Packs

namespace GameComponents {

class UIArea;

class UIAreaInstance {
  public:
    UIArea* Instance = nullptr;
    Packs::Camera* UICamera() const;
    Packs::RectTransform* CanvasRectTF() const;
};

}  // namespace GameComponents
