#pragma once
// AdjustPanesStatusPosition: keeps a status pane just above the board. With a = the canvas-local y
// of the board's top (its screen point turned into the canvas's space), h = the canvas height,
// s = heightViewTopSafeArea and c = 2 when ratioRowColOfLevelBoard is configured and at least 1.39
// (else -8), the pane's anchored position becomes (0, -(h / 2 - a - s + c)). Refreshed when enabled
// and on every change of the board's top.

#include "data_manager/save_data_position_object.h"
#include "data_manager/saved_data_float_object.h"
#include "engine/canvas.h"
#include "engine/component.h"
#include "engine/rect_transform.h"

namespace GameComponents {

class AdjustPanesStatusPosition : public Packs::Component {
  public:
    static constexpr float kTallBoardRatio = 1.39f;

    struct Deps {
        Packs::RectTransform& RectTF;
        Packs::Canvas& canvas;
        Packs::SaveDataPositionObject& screenPointTopOfBoardLevel;
        Packs::SavedDataFloatObject& heightViewTopSafeArea;
        Packs::SavedDataFloatObject* ratioRowColOfLevelBoard = nullptr;  // optional
    };

    explicit AdjustPanesStatusPosition(Deps deps) : deps_(deps) {}

    void RefreshView();
    // The pane's anchored y for a board top at canvas-local y `a`.
    static float PaneY(float a, float canvasHeight, float safeTop, bool hasRatio, float ratio);

  protected:
    void OnEnable() override;
    void OnDisable() override { changed_.Reset(); }

  private:
    Deps deps_;
    Packs::Subscription changed_;
};

}  // namespace GameComponents
