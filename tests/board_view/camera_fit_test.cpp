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
    const float size = (2 * 0.4f + 10 / 1.2825f) * 0.5f / 0.5f;
    EXPECT_NEAR(out.orthographicSize, size, kEps);
    EXPECT_NEAR(out.position.y, -4.5f - size / 12, kEps);
}

TEST(CameraFitTest, SizeNeverBelowHalfTheBoardHeight) {
    CameraFitInput in = Phone({3, 4}, false);
    in.aspect = 2.0f;  // a wide window: the width alone would give a smaller size
    const CameraFitResult out = CameraFit::Fit(in);
    EXPECT_NEAR(out.orthographicSize, 2.0f, kEps);
}

TEST(CameraFitTest, TabletUsesItsOwnPadding) {
    CameraFitInput in = Phone({5, 5}, false);
    in.isIpadTablet = true;
    EXPECT_NEAR(CameraFit::Fit(in).orthographicSize, (2 * 1.5f + 5) * 0.5f / 0.5f, kEps);
}

TEST(CameraFitTest, HexBoardsLowerOnlyWhenTall) {
    // 5 columns, 6 rows: 3.9 x 5.196, ratio 1.332: camera stays on the centre.
    const CameraFitResult wide = CameraFit::Fit(Phone({3.9f, 5.196f}, true));
    EXPECT_NEAR(wide.position.y, -2.165f, kEps);
    // 5 columns, 7 rows: 3.9 x 6.062, ratio 1.554: a thirteenth of the size below the centre.
    const CameraFitResult tall = CameraFit::Fit(Phone({3.9f, 6.062f}, true));
    ASSERT_TRUE(tall.ratioRowColOfLevelBoard);
    EXPECT_NEAR(*tall.ratioRowColOfLevelBoard, 6.062f / 3.9f, kEps);
    EXPECT_NEAR(tall.position.y, (0.866f - 6.062f) * 0.5f - tall.orthographicSize / 13, kEps);
}

TEST(CameraFitTest, UnconfiguredRatioStaysUnsetAndKeepsHexOnCentre) {
    CameraFitInput in = Phone({3.9f, 6.062f}, true);
    in.ratioRowColOfLevelBoard.reset();
    const CameraFitResult out = CameraFit::Fit(in);
    EXPECT_FALSE(out.ratioRowColOfLevelBoard);
    EXPECT_NEAR(out.position.y, in.center.y, kEps);
}

TEST(CameraFitTest, TabletShapeDecision) {
    EXPECT_TRUE(CameraFit::IsIpadTablet(1536, 2048));   // 1.333
    EXPECT_TRUE(CameraFit::IsIpadTablet(1000, 1610));   // 1.61 included
    EXPECT_FALSE(CameraFit::IsIpadTablet(1080, 1920));  // 1.778
    EXPECT_FALSE(CameraFit::IsIpadTablet(0, 1920));
}

}  // namespace
}  // namespace GameComponents
