#pragma once
// ResponsiveHandleCanvas: on a tablet-shaped screen (height / width at most 1.61) the canvas
// matches the reference height; the canvas's size is kept in sizeUICanvas when it starts and
// whenever it is enabled.

#include "core/vector2.h"
#include "data_manager/saved_data_size_object.h"
#include "engine/canvas.h"
#include "engine/component.h"
#include "engine/rect_transform.h"

namespace Packs {

class ResponsiveHandleCanvas : public Component {
  public:
    static constexpr float kTabletRatio = 1.61f;

    ResponsiveHandleCanvas(RectTransform& canvas, Canvas* canvasScaler /* optional */,
                           SavedDataSizeObject& sizeUICanvas)
        : canvas_(canvas), canvasScaler_(canvasScaler), sizeUICanvas_(sizeUICanvas) {}

    static bool IsTabletShaped(Vector2 screen) { return screen.x > 0 && screen.y / screen.x <= kTabletRatio; }

  protected:
    void Awake() override;
    void OnEnable() override { Store(); }
    void Start() override { Store(); }

  private:
    void Store() { sizeUICanvas_.SetValue(SerializedVector2(canvas_.Size())); }

    RectTransform& canvas_;
    Canvas* canvasScaler_;
    SavedDataSizeObject& sizeUICanvas_;
};

}  // namespace Packs
