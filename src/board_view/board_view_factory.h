#pragma once
// BoardViewFactory: builds the board's views under a parent node, with the procedural pictures and
// the item makers of their pools, wired to the stores and persisted values:
//
//   parent
//   ├─ BoardBg      BoardBgView (square and hexagonal cells)
//   ├─ Lines        LineFillView (one ColorLineView per line)
//   ├─ MiniDots     ColorIndexDotPooler of MiniColorIndexView
//   ├─ Dots         ColorIndexDotPooler of DefaultColorIndexView (ring, body, letter/number label)
//   ├─ HintTicks    HintTickView
//   ├─ Guide        AutoGuideView
//   ├─ Finger       FingerView
//   └─ Theme        ListenAndLoadTheme
//   camera node
//   ├─ GameViewCamera on the camera's node
//   └─ Background   BackgroundImage (follows the camera, rescaled after every fit)

#include "board_view/auto_guide_view.h"
#include "board_view/background_image.h"
#include "board_view/board_bg_view.h"
#include "board_view/board_cursor_view.h"
#include "board_view/board_view_config.h"
#include "board_view/board_view_stores.h"
#include "board_view/board_view_values.h"
#include "board_view/color_index_dot_pooler.h"
#include "board_view/finger_view.h"
#include "board_view/game_view_camera.h"
#include "board_view/hint_tick_view.h"
#include "board_view/line_fill_view.h"
#include "board_view/listen_and_load_theme.h"
#include "engine/camera.h"
#include "engine/node.h"

namespace GameComponents {

struct BoardViews {
    BoardBgView* boardBgView = nullptr;
    GameViewCamera* cam = nullptr;
    LineFillView* lineFillView = nullptr;
    ColorIndexDotPooler* colorDotPooler = nullptr;
    ColorIndexDotPooler* miniDotPooler = nullptr;
    HintTickView* hintDotPooler = nullptr;
    AutoGuideView* autoGuideView = nullptr;
    FingerView* fingerView = nullptr;
    BoardCursorView* cursorView = nullptr;
    BackgroundImage* backgroundImage = nullptr;
    ListenAndLoadTheme* themeLoader = nullptr;
};

class BoardViewFactory {
  public:
    // `cellList` is the session's board cell list that the board view fills. With `screenAreas`
    // the board camera fits the board between the bars registered there (optional).
    static BoardViews Build(Packs::Node& parent, Packs::Camera& camera, const BoardViewConfig& config,
                            BoardViewStores& stores, BoardViewValues& values, BoardCellList& cellList,
                            Packs::ScreenAreas* screenAreas = nullptr);
};

}  // namespace GameComponents
