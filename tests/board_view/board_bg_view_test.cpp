/*
 * Shows small levels through the fixture's board views and checks what comes out: cell views, the
 * shared cell list, edge colours, line fills and the camera fit. ShowBoardBg comes first in each
 * test, because the views, the board centre and the board size it leaves behind feed the later
 * steps, including the camera's Setup. Results also travel through the shared values: the top of
 * the board is read from there, and a border colour index written there reaches cells already on
 * show. On square boards a cell in column c and row r has its centre at (c, -r).
 */
#include "board_view/board_bg_view.h"

#include <gtest/gtest.h>

#include "board_scene_fixture.h"
#include "core/log.h"

namespace GameComponents {
namespace {

using Packs::Color;
using Packs::Vector2;

// An empty subclass gives these tests their own suite name. gtest builds a new fixture for each
// test, so no fills, colour choice or pooled cells carry over from one test to the next.
struct BoardBgViewTest : TestBoardView::BoardSceneFixture {};

// Finds a shown cell by its board position rather than its index, since locked cells shift the
// indices. The 0.02 tolerance absorbs float error yet is far smaller than the spacing between
// cells. Returns null when no view is there, so a caller that dereferences at once must pass the
// centre of an unlocked cell.
CellViewBase* ViewAt(BoardBgView& bg, Vector2 p) {
    for (IBgCellView* v : bg.CellViews()) {
        if (Vector2::Distance(v->position(), p) < 0.02f) return dynamic_cast<CellViewBase*>(v);
    }
    return nullptr;
}

TEST_F(BoardBgViewTest, LaysOutUnlockedCellsWithWallsAndFillsTheCellList) {
    LevelData level = Level(3, 3, CellTypeMap::Square);
    level.cells[4].isLocked = true;                          // a hole in the middle
    level.cells[0].edgesLock = {false, true, false, false};  // wall on the right of cell 0
    // Edges of a square count clockwise from the top: 0 top, 1 right, 2 bottom, 3 left. Cell 1's
    // left edge is therefore the same border as cell 0's right edge, and the one wall is set on
    // both cells.
    level.cells[1].edgesLock = {false, false, false, true};
    level.cells[1].edgeLocksInner = {3};  // ... listed as inner on cell 1's side
    BoardBgView& bg = *views.boardBgView;
    bg.ShowBoardBg(level);

    // Nine cells less the locked one. The size checks are ASSERTs because the lines below index
    // into both lists.
    ASSERT_EQ(bg.CellViews().size(), 8u);
    ASSERT_EQ(cellList.size(), 8u);
    EXPECT_EQ(cellList[4].levelCell().id, 5);  // the hole is skipped in both
    EXPECT_EQ(bg.CellViews()[4]->levelCell().id, 5);
    EXPECT_EQ(bg.CellsTransformActive().size(), 8u);
    EXPECT_EQ(bg.CellsTransformActive()[0]->Name(), "cell:0 row:0, col:0");
    EXPECT_EQ(bg.BoardWorldSize(), Vector2(3, 3));
    // Cell centres run from 0 to 2 across and 0 to -2 down, so the middle is (1, -1). The top of
    // the board lies half a cell above row 0, at y = 0.5.
    EXPECT_EQ(bg.BoardCenter(), Vector2(1, -1));
    EXPECT_EQ(values->worldPointTopOfBoard.Value(), Packs::SerializedPosition(0, 0.5f, 0));

    CellViewBase* first = ViewAt(bg, {0, 0});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetNode().LocalPosition(), Packs::Vector3(0, 0, 0));
    EXPECT_TRUE(first->IsEdgeBold(1));
    EXPECT_FALSE(first->IsEdgeBold(0));
    const Color border = stores->colorBorderStore.GetColor(0);
    const float lighten = config.cells.wallLighten;
    EXPECT_EQ(first->EdgeRenderer(1)->GetColor(), CellViewBase::WallColor(border, lighten));  // not inner
    EXPECT_EQ(first->EdgeRenderer(1)->OrderInLayer(), config.cells.wallOrder);
    EXPECT_EQ(first->EdgeRenderer(0)->OrderInLayer(), config.cells.edgeOrder);
    CellViewBase* second = ViewAt(bg, {1, 0});
    EXPECT_TRUE(second->IsEdgeBold(3));
    // Only the side that lists the wall as inner gets the extra tint, applied on top of the
    // lightened wall colour. Cell 0 draws the same wall without it.
    EXPECT_EQ(second->EdgeRenderer(3)->GetColor(),
              CellViewSquare::InnerWallTint(CellViewBase::WallColor(border, lighten)));
    EXPECT_EQ(second->EdgeRenderer(0)->GetColor(), border);

    // Choosing another border colour recolours every cell at once.
    values->currentBorderColorCellIndex.SetValue(2);
    // ShowBoardBg is not called again here, so the new colour has to arrive through the value
    // itself. Walls derive their shade from it anew, tint included.
    const Color chosen = stores->colorBorderStore.GetColor(2);
    EXPECT_EQ(first->EdgeRenderer(0)->GetColor(), chosen);
    EXPECT_EQ(second->EdgeRenderer(3)->GetColor(),
              CellViewSquare::InnerWallTint(CellViewBase::WallColor(chosen, lighten)));

    // A second level reuses the cell objects.
    bg.ShowBoardBg(Level(2, 2, CellTypeMap::Square));
    EXPECT_EQ(bg.CellViews().size(), 4u);
    EXPECT_EQ(cellList.size(), 4u);
    // The 2 x 2 level needs four cells, yet the node keeps the eight children made for the first
    // level. Count CellViews, not child nodes, to learn how many cells are in use.
    EXPECT_EQ(views.boardBgView->GetNode().ChildCount(), 8u);
    bg.ClearBg();
    EXPECT_TRUE(bg.CellsTransformActive().empty());
}

TEST_F(BoardBgViewTest, HexBoardTintsNothingAndCountsLockedCellsForTheTop) {
    LevelData level = Level(6, 5, CellTypeMap::Hexa);
    level.cells[1].isLocked = true;
    level.cells[0].edgesLock = {false, true, false, false, false, false};
    level.cells[0].edgeLocksInner = {1};
    views.boardBgView->ShowBoardBg(level);
    // Six rows of five columns make 30 cells, less the locked one.
    EXPECT_EQ(views.boardBgView->CellViews().size(), 29u);
    // Odd columns sit half a cell higher: a raised centre at 0.433 plus half a cell height of
    // 0.433 gives 0.866.
    EXPECT_NEAR(values->worldPointTopOfBoard.Value().y, 0.866f, 1e-5f);
    EXPECT_NEAR(views.boardBgView->BoardCenter().x, 1.45f, 1e-5f);
    EXPECT_NEAR(views.boardBgView->BoardCenter().y, -2.165f, 1e-5f);
    CellViewBase* first = ViewAt(*views.boardBgView, {0, 0});
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsEdgeBold(1));
    // Edge 1 is listed as inner, but on a hexagonal board it keeps the plain wall colour, unlike
    // the square case above.
    EXPECT_EQ(first->EdgeRenderer(1)->GetColor(),
              CellViewBase::WallColor(stores->colorBorderStore.GetColor(0), config.cells.wallLighten));
    EXPECT_EQ(first->EdgeRenderer(0)->GetColor(), stores->colorBorderStore.GetColor(0));
    EXPECT_EQ(first->GetNode().Name(), "cell:0 row:0, col:0");
}

TEST_F(BoardBgViewTest, FillsFollowTheLine) {
    views.boardBgView->ShowBoardBg(Level(3, 3, CellTypeMap::Square));
    BoardBgView& bg = *views.boardBgView;
    const Color red = stores->colorStore.GetColor(0);

    bg.setActiveBackgroundCells({{0, 0}}, 0);  // a single point fills nothing
    // -1 means the cell carries no line colour; its fill node is then inactive.
    EXPECT_EQ(ViewAt(bg, {0, 0})->colorIndexBG(), -1);
    EXPECT_FALSE(ViewAt(bg, {0, 0})->cellActiveBG()->GetNode().ActiveSelf());

    bg.setActiveBackgroundCells({{0, 0}, {1, 0}, {2, 0}}, 0);
    for (float x : {0.0f, 1.0f, 2.0f}) {
        CellViewBase* v = ViewAt(bg, {x, 0});
        EXPECT_EQ(v->colorIndexBG(), 0);
        EXPECT_TRUE(v->cellActiveBG()->GetNode().ActiveSelf());
        EXPECT_EQ(v->cellActiveBG()->GetColor(),
                  red.WithAlpha(config.cells.fillAlpha));  // fill keeps its alpha
    }
    bg.setActiveBackgroundCells({{0, -1}, {1, -1}}, 1);
    bg.setActiveBackgroundCells({{0, 0}, {1, 0}}, 0);  // shortened: the cell it left is cleared
    EXPECT_EQ(ViewAt(bg, {2, 0})->colorIndexBG(), -1);
    EXPECT_EQ(ViewAt(bg, {1, 0})->colorIndexBG(), 0);
    EXPECT_EQ(ViewAt(bg, {1, -1})->colorIndexBG(), 1);  // other colours stay

    bg.setInActiveCellByColorIndex(1);
    EXPECT_EQ(ViewAt(bg, {1, -1})->colorIndexBG(), -1);
    EXPECT_EQ(ViewAt(bg, {0, 0})->colorIndexBG(), 0);
    // Fills one cell directly, without a path. This is the bottom right cell of the 3 x 3 board.
    bg.setActiveBackgroundCellByPos({2, -2}, 3);
    EXPECT_EQ(ViewAt(bg, {2, -2})->colorIndexBG(), 3);
    bg.setActiveBackgroundCellByPos({7, 7}, 3);  // off the board: nothing
    bg.setInActiveAllBackgroundCells();
    for (IBgCellView* v : bg.CellViews()) EXPECT_EQ(v->colorIndexBG(), -1);
}

TEST_F(BoardBgViewTest, OpeningAndResizingLogNoLine) {
    // Capturing starts after SetUp has run, so lines logged while loading the config or building
    // the views do not count.
    Packs::LogCapture log;
    int fits = 0;
    auto sub = views.cam->onChanged.Scoped([&] { ++fits; });
    views.boardBgView->ShowBoardBg(Level(15, 15, CellTypeMap::Square));
    views.cam->Setup(views.boardBgView->BoardCenter(), views.boardBgView->BoardWorldSize(), false);
    for (Packs::Vector2 window : {Packs::Vector2{720, 1280}, Packs::Vector2{1280, 720}}) {
        camera->SetPixelSizeOverride(window);
        views.cam->RefreshView({}, {});  // what a window resize runs
    }
    // One fit from Setup and one from each of the two RefreshView calls. No frame is run here, so
    // the check at the end of a frame adds nothing.
    EXPECT_EQ(fits, 3);
    // gtest evaluates the streamed message only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST_F(BoardBgViewTest, CameraFitsTheBoardAndTracksTheTopOfTheBoard) {
    views.boardBgView->ShowBoardBg(Level(5, 5, CellTypeMap::Square));
    int changes = 0;
    auto sub = views.cam->onChanged.Scoped([&] { ++changes; });
    views.cam->Setup(views.boardBgView->BoardCenter(), views.boardBgView->BoardWorldSize(), false);
    EXPECT_EQ(changes, 1);
    // 540 x 960 window, 1080 x 1920 canvas: r = 1.78 -> target 1.08, width fit.
    const float size = (2 * config.camera.paddingHorizontal + 5) * 0.5f / (540.0f / 960.0f);
    // With 0.4 padding this is 2.9 / 0.5625 = 5.156, half the visible height in board units.
    // Dividing by the window's aspect turns the half width that must be visible into that half
    // height.
    EXPECT_NEAR(views.cam->orthographicCam(), size, 1e-4f);
    EXPECT_NEAR(views.cam->position().x, 2.0f, 1e-4f);
    // Rows 0 to -4 have their middle at -2. The camera sits 5.156 / 12 = 0.43 below it, which
    // moves the board up on screen.
    EXPECT_NEAR(views.cam->position().y, -2.0f - size / 12, 1e-4f);
    EXPECT_EQ(views.cam->position().z, -10.0f);
    EXPECT_NEAR(values->ratioRowColOfLevelBoard.Value(), 1.0f, 1e-5f);

    // The top of the board (0, 0.5) on screen, and screen <-> board round trips.
    const Packs::Vector3 top = values->screenPointTopOfBoardLevel.Value().ToVector3();
    const Packs::Vector3 expected = camera->WorldToScreenPoint({0, 0.5f, 0});
    EXPECT_NEAR(top.x, expected.x, 1e-3f);
    EXPECT_NEAR(top.y, expected.y, 1e-3f);
    const Vector2 screen = views.cam->BoardToScreen({3, -1});
    const Vector2 back = views.cam->ScreenToBoard(screen);
    EXPECT_NEAR(back.x, 3, 1e-3f);
    EXPECT_NEAR(back.y, -1, 1e-3f);
    // Screen points are y-down: the board's top row is nearer the top of the window.
    EXPECT_LT(views.cam->BoardToScreen({0, 0}).y, views.cam->BoardToScreen({0, -4}).y);

    // An explicit refresh notifies listeners even when nothing has changed, while the frame check
    // below stays silent until the window size differs.
    views.cam->RefreshView({}, {});
    EXPECT_EQ(changes, 2);
    EXPECT_NEAR(views.cam->orthographicCam(), size, 1e-4f);

    // A resized window is fitted again at the end of the frame; an unchanged one is left alone.
    scene.Update(0.016f);
    // The fixture's Frame helper runs only Update, so the test calls both phases itself to reach
    // the end of the frame.
    scene.LateUpdate(0.016f);
    EXPECT_EQ(changes, 2);
    camera->SetPixelSizeOverride({960, 960});
    scene.Update(0.016f);
    scene.LateUpdate(0.016f);
    EXPECT_EQ(changes, 3);
    EXPECT_NEAR(views.cam->orthographicCam(), 2.9f, 1e-4f);  // square window: (0.8 + 5) / 2
}

}  // namespace
}  // namespace GameComponents
