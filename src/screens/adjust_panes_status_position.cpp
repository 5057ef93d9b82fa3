/*
 * Places a pane from the position of the board's top. OnEnable subscribes to that position, and
 * RefreshView converts it from screen to world to canvas-local space before PaneY computes the
 * height.
 */
#include "screens/adjust_panes_status_position.h"

namespace GameComponents {

// With height 1000, a = 300 and safeTop 50, a ratio of 1.5 gives -(500 - 300 - 50 + 2) = -148 - 4
// = -152; without a ratio it is -142.
float AdjustPanesStatusPosition::PaneY(float a, float canvasHeight, float safeTop, bool hasRatio,
                                       float ratio) {
    const float c = hasRatio && ratio >= kTallBoardRatio ? 2.0f : -8.0f;
    return -(canvasHeight * 0.5f - a - safeTop + c);
}

void AdjustPanesStatusPosition::OnEnable() {
    changed_ = deps_.screenPointTopOfBoardLevel.OnDataChanged.Scoped(
        [this](const Packs::SerializedPosition&) { RefreshView(); });
    // The subscription reports only later changes, so the current value is applied here.
    RefreshView();
}

void AdjustPanesStatusPosition::RefreshView() {
    const Packs::Vector3 screen = deps_.screenPointTopOfBoardLevel.Value().ToVector3();
    const Packs::Vector3 world = deps_.canvas.ScreenToWorld({screen.x, screen.y});
    const Packs::Vector3 local = deps_.canvas.GetNode().InverseTransformPoint(world);
    const float ratio = deps_.ratioRowColOfLevelBoard ? deps_.ratioRowColOfLevelBoard->Value() : 0.0f;
    const float y = PaneY(local.y, deps_.canvas.Size().y, deps_.heightViewTopSafeArea.Value(),
                          deps_.ratioRowColOfLevelBoard != nullptr, ratio);
    deps_.RectTF.SetAnchoredPosition({0, y});
}

}  // namespace GameComponents
