// The in-game bottom bar's lift off the bottom edge: further on tall screens, none without a camera.

#include "screens/play/adjust_position_bottom_bar.h"

#include <gtest/gtest.h>

#include "../../ui_kit/engine_fixture.h"
#include "engine/camera.h"
#include "engine/rect_transform.h"

namespace {

using ScreensTest::EngineFixture;

// Each case builds a fresh fixture, so no screen size or camera carries over, and one frame is
// enough for the lift to be applied. The switch is at height / width = 1.8, the boundary included:
// 1800 / 1000 already gives 200, while 1920 / 1080 stays at 164.
TEST(AdjustPositionBottomBar, TallScreensLiftTheBarFurther) {
    struct Case {
        Packs::Vector2 pixels;
        float expected;
    };
    const Case cases[] = {
        {{1080, 1920}, 164},  // 1.78
        {{1080, 2160}, 200},  // 2.0
        {{1000, 1800}, 200},  // exactly 1.8
        {{1280, 720}, 164},   // landscape
    };
    for (const Case& c : cases) {
        EngineFixture f;
        f.engine.SetScreen({c.pixels, {0, 0, c.pixels.x, c.pixels.y}, 1});
        Packs::Node& cameraNode = f.Root().CreateChild("Camera");
        auto& camera = cameraNode.AddComponent<Packs::Camera>();
        f.engine.SetMainCamera(&camera);
        Packs::Node& bar = f.Root().CreateChild("Bar");
        auto& rect = bar.AddComponent<Packs::RectTransform>();
        // x starts away from zero, so the last check can tell a kept x from one that was reset.
        rect.SetAnchoredPosition({12, 0});
        bar.AddComponent<GameComponents::AdjustPositionBottomBar>(rect);
        f.Frames(1);
        EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, c.expected) << c.pixels.x << "x" << c.pixels.y;
        EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 12) << "x stays";
    }
}

// No main camera is set here. The start value 7 differs from 0, 164 and 200, so a reset or a lift
// would both show.
TEST(AdjustPositionBottomBar, WithoutAMainCameraTheBarStays) {
    EngineFixture f;
    Packs::Node& bar = f.Root().CreateChild("Bar");
    auto& rect = bar.AddComponent<Packs::RectTransform>();
    rect.SetAnchoredPosition({0, 7});
    bar.AddComponent<GameComponents::AdjustPositionBottomBar>(rect);
    f.Frames(1);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 7);
}

}  // namespace
