/*
 * Checks the arithmetic that places an orthographic camera over a board, by passing plain input
 * structs in and reading the result, with no scene or window. One fit sizes the view from the
 * canvas shape and side padding and may then lower the camera; the other centres the padded board
 * in the rectangle left free between two bars. The first is compared with numbers worked out by
 * hand, the second by projecting the board back to pixels and testing how it lies in the free
 * rectangle. The orthographic size is half the visible height, so half the visible width is size
 * times aspect.
 */
#include "board_view/camera_fit.h"

#include <gtest/gtest.h>

#include "board_view/board_layout.h"

namespace GameComponents {
namespace {

constexpr float kEps = 1e-4f;

TEST(CameraFitTest, CanvasRatioTarget) {
    struct Case {
        Packs::Vector2 canvas;
        float safeArea;
        float target;
    };
    // The ratio r is the canvas height, less the safe area, over its width. From 1.7 to 1.8 the
    // target is the fixed 1.08; the rows outside that band expect r * 1.14 * 0.5625, so r = 2.0
    // gives 1.2825. That formula would give about 1.09 at r = 1.7, far enough from 1.08 for the
    // row to prove the bound is included.
    const Case cases[] = {
        {{1080, 1890}, 0, 1.08f},                   // r = 1.75
        {{1080, 1836}, 0, 1.08f},                   // r = 1.7, lower bound included
        {{1080, 1944}, 0, 1.08f},                   // r = 1.8, upper bound included
        {{1080, 2160}, 0, 1.2825f},                 // r = 2.0
        {{1080, 2260}, 100, 1.2825f},               // the safe area is taken off first
        {{1080, 1620}, 0, 1.5f * 1.14f * 0.5625f},  // tablet-shaped canvas
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CameraFit::Target(c.canvas, c.safeArea), c.target, kEps) << c.canvas << " " << c.safeArea;
    }
}

// The shared starting input, a tall phone window, from which tests change single fields. The ratio
// is an optional set to 0, which differs from leaving it empty: a set ratio is replaced by the
// board's own, an empty one stays empty.
CameraFitInput Phone(Packs::Vector2 boardSize, bool hexa) {
    CameraFitInput in;
    in.boardSize = boardSize;
    in.isHexaMap = hexa;
    in.center = BoardLayout::BoardCenter(boardSize, hexa);
    in.aspect = 0.5f;  // 1080 x 2160 window
    in.paddingHorizontal = 0.4f;
    in.paddingHorizontalIpad = 1.5f;
    in.sizeUICanvas = {1080, 2160};
    in.ratioRowColOfLevelBoard = 0.0f;
    return in;
}

TEST(CameraFitTest, SquareBoardIsFittedByWidthAndSitsATwelfthBelowTheCentre) {
    const CameraFitInput in = Phone({5, 5}, false);
    const CameraFitResult out = CameraFit::Fit(in);
    // The width decides here: the height over the target, 5 / 1.2825 = 3.9, is less than the 5
    // columns.
    const float size = (2 * 0.4f + 5) * 0.5f / 0.5f;  // 5.8
    EXPECT_NEAR(out.orthographicSize, size, kEps);
    EXPECT_NEAR(out.position.x, 2.0f, kEps);
    EXPECT_NEAR(out.position.y, -2.0f - size / 12, kEps);
    ASSERT_TRUE(out.ratioRowColOfLevelBoard);
    EXPECT_NEAR(*out.ratioRowColOfLevelBoard, 1.0f, kEps);
}

TEST(CameraFitTest, TallBoardIsFittedByHeightOverTarget) {
    const CameraFitResult out = CameraFit::Fit(Phone({5, 10}, false));
    EXPECT_NEAR(out.target, 1.2825f, kEps);
    // 10 / 1.2825 = 7.8 exceeds the 5 columns, so it takes the place of the width. With the
    // padding the size becomes about 8.6.
    const float size = (2 * 0.4f + 10 / 1.2825f) * 0.5f / 0.5f;
    EXPECT_NEAR(out.orthographicSize, size, kEps);
    EXPECT_NEAR(out.position.y, -4.5f - size / 12, kEps);
}

TEST(CameraFitTest, SizeNeverBelowHalfTheBoardHeight) {
    CameraFitInput in = Phone({3, 4}, false);
    in.aspect = 2.0f;  // a wide window: the width alone would give a smaller size
    const CameraFitResult out = CameraFit::Fit(in);
    // The width rule would give only about (0.8 + 3.12) * 0.5 / 2 = 0.98, which would cut off
    // rows. Half the board height, 4 / 2, is the lower limit, and no padding is added to it.
    EXPECT_NEAR(out.orthographicSize, 2.0f, kEps);
}

TEST(CameraFitTest, TabletUsesItsOwnPadding) {
    CameraFitInput in = Phone({5, 5}, false);
    // Fit takes the caller's flag as given: the canvas is still phone-shaped, yet the wider
    // padding applies and the size becomes 8 instead of 5.8.
    in.isIpadTablet = true;
    EXPECT_NEAR(CameraFit::Fit(in).orthographicSize, (2 * 1.5f + 5) * 0.5f / 0.5f, kEps);
}

TEST(CameraFitTest, HexBoardsLowerOnlyWhenTall) {
    // 5 columns, 6 rows: 3.9 x 5.196, ratio 1.332: camera stays on the centre.
    const CameraFitResult wide = CameraFit::Fit(Phone({3.9f, 5.196f}, true));
    // Expected y is the plain board centre, (0.866 - 5.196) / 2, with nothing taken off. The
    // height ratio at which lowering starts lies somewhere between this board and the next one.
    EXPECT_NEAR(wide.position.y, -2.165f, kEps);
    // 5 columns, 7 rows: 3.9 x 6.062, ratio 1.554: a thirteenth of the size below the centre.
    const CameraFitResult tall = CameraFit::Fit(Phone({3.9f, 6.062f}, true));
    ASSERT_TRUE(tall.ratioRowColOfLevelBoard);
    EXPECT_NEAR(*tall.ratioRowColOfLevelBoard, 6.062f / 3.9f, kEps);
    EXPECT_NEAR(tall.position.y, (0.866f - 6.062f) * 0.5f - tall.orthographicSize / 13, kEps);
}

TEST(CameraFitTest, UnconfiguredRatioStaysUnsetAndKeepsHexOnCentre) {
    CameraFitInput in = Phone({3.9f, 6.062f}, true);
    // The board is the tall one that is lowered in the test above. Without a ratio to judge by,
    // the camera stays on the centre.
    in.ratioRowColOfLevelBoard.reset();
    const CameraFitResult out = CameraFit::Fit(in);
    EXPECT_FALSE(out.ratioRowColOfLevelBoard);
    EXPECT_NEAR(out.position.y, in.center.y, kEps);
}

TEST(CameraFitTest, TabletShapeDecision) {
    // Arguments are width, then height, and the test is on height over width. A zero width, which
    // has no ratio, counts as not a tablet.
    EXPECT_TRUE(CameraFit::IsIpadTablet(1536, 2048));   // 1.333
    EXPECT_TRUE(CameraFit::IsIpadTablet(1000, 1610));   // 1.61 included
    EXPECT_FALSE(CameraFit::IsIpadTablet(1080, 1920));  // 1.778
    EXPECT_FALSE(CameraFit::IsIpadTablet(0, 1920));
}

// The board with its padding fits the free rectangle between the bars of any window: it lies
// inside, is centred in it and touches the free rectangle on its limiting pair of sides.
TEST(CameraFitFreeRect, BoardFitsBetweenTheBarsInEveryWindowShape) {
    struct Window {
        Packs::Vector2 size;
        float top, bottom;  // the bars' bands, pixels
    };
    const Window windows[] = {
        {{1280, 720}, 120, 160},  {{720, 1280}, 120, 160}, {{540, 600}, 56, 75},
        {{1920, 1080}, 180, 240}, {{1280, 720}, 0, 0},     {{800, 600}, 300, 290},  // bars nearly meet
    };
    struct Board {
        const char* name;
        Packs::Vector2 size;
        bool hexa;
    };
    // Hexagonal sizes follow from the cell spacing: the first column is 1 wide and each further
    // one adds 0.725, while a row is 0.866 high. 11 x 11 gives 1 + 10 * 0.725 = 8.25 by 11 * 0.866
    // = 9.526.
    const Board boards[] = {
        {"5x5", {5, 5}, false},
        {"15x15", {15, 15}, false},
        {"5 wide, 10 high", {5, 10}, false},
        {"10 wide, 5 high", {10, 5}, false},
        {"hex 11x11", {8.25f, 9.526f}, true},
        {"hex 5x6", {3.9f, 5.196f}, true},
    };
    const float padX = 0.4f, padY = 0.35f;
    for (const Window& w : windows) {
        // Pixel y runs upwards here, so the rectangle starts at the height of the bottom bar. A
        // 1280 x 720 window with bars of 120 and 160 leaves y from 160 to 600, 440 pixels.
        const FitRect free{0, w.bottom, w.size.x, std::max(0.0f, w.size.y - w.top - w.bottom)};
        for (const Board& b : boards) {
            FreeRectFitInput in;
            in.boardSize = b.size;
            in.isHexaMap = b.hexa;
            in.center = BoardLayout::BoardCenter(b.size, b.hexa);
            in.screen = w.size;
            in.freeRect = free;
            in.paddingHorizontal = padX;
            in.paddingVertical = padY;
            const CameraFitResult out = CameraFit::FitFreeRect(in);
            const FitRect bounds = CameraFit::BoardBounds(in.center, b.size, b.hexa);
            // A FitRect is given by its lower left corner. The 5x5 board at (-0.5, -4.5) grows to
            // 5.8 x 5.7 at (-0.9, -4.85).
            const FitRect padded{bounds.x - padX, bounds.y - padY, bounds.width + 2 * padX,
                                 bounds.height + 2 * padY};
            const FitRect onScreen =
                CameraFit::BoardOnScreen(bounds, out.position, out.orthographicSize, w.size);
            const FitRect paddedOnScreen =
                CameraFit::BoardOnScreen(padded, out.position, out.orthographicSize, w.size);
            const std::string what = b.name + std::string(" in ") + std::to_string(int(w.size.x)) + "x" +
                                     std::to_string(int(w.size.y)) + " bars " + std::to_string(int(w.top)) +
                                     "/" + std::to_string(int(w.bottom));
            constexpr float px = 0.01f;
            EXPECT_GE(paddedOnScreen.xMin(), free.xMin() - px) << what;
            EXPECT_LE(paddedOnScreen.xMax(), free.xMax() + px) << what;
            EXPECT_GE(paddedOnScreen.yMin(), free.yMin() - px) << what;
            EXPECT_LE(paddedOnScreen.yMax(), free.yMax() + px) << what;
            // With bars of 300 and 290 in 600 pixels only 10 remain, and the 15x15 board must
            // still come out with a positive width of about 9.5 pixels.
            EXPECT_GT(onScreen.width, 0) << what;
            const bool touchesSides = std::abs(paddedOnScreen.width - free.width) < px;
            const bool touchesBars = std::abs(paddedOnScreen.height - free.height) < px;
            // Lying inside is not enough, since a tiny board would pass too. One pair of sides
            // must touch: 5.8 x 5.7 in 1280 x 440 is scaled by 440 / 5.7 = 77.2 pixels per unit,
            // which fills the height.
            EXPECT_TRUE(touchesSides || touchesBars) << what;
            EXPECT_NEAR(onScreen.Center().x, free.Center().x, px) << what;
            EXPECT_NEAR(onScreen.Center().y, free.Center().y, px) << what;
            // A wide window: a board no wider than high is limited by the height, not the width.
            if (w.size.x > w.size.y && b.size.x <= b.size.y && w.top + w.bottom > 0) {
                EXPECT_TRUE(touchesBars) << what;
            }
        }
    }
}

TEST(CameraFitFreeRect, HexBoundsReachTheRaisedColumns) {
    // 5 columns, 6 rows: cells from the raised top y = 0.866 down to the last even row's bottom.
    const Packs::Vector2 size{3.9f, 5.196f};
    // The board size leaves out the half cell by which odd columns are raised. The bounds add it:
    // 5.196 + 0.433 = 5.629 from top to bottom.
    const FitRect bounds = CameraFit::BoardBounds(BoardLayout::BoardCenter(size, true), size, true);
    EXPECT_NEAR(bounds.yMax(), 0.866f, 1e-3);
    EXPECT_NEAR(bounds.yMin(), -0.866f * 5 - 0.433f, 1e-3);
    // One column has nothing raised; square boards are their size around the centre.
    const Packs::Vector2 single{1, 5.196f};
    EXPECT_NEAR(CameraFit::BoardBounds(BoardLayout::BoardCenter(single, true), single, true).height, 5.196f,
                1e-4);
    const FitRect square = CameraFit::BoardBounds(BoardLayout::BoardCenter({5, 5}, false), {5, 5}, false);
    // Exact comparison works because the centre (2, -2) and the half size 2.5 have no rounding
    // error in binary floats.
    EXPECT_EQ(square, (FitRect{-0.5f, -4.5f, 5, 5}));
}

}  // namespace
}  // namespace GameComponents
