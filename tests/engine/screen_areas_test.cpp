#include "engine/screen_areas.h"

#include <gtest/gtest.h>

#include "engine/canvas.h"
#include "engine/rect_transform.h"
#include "engine/screen_area_reserver.h"
#include "engine_fixture.h"

namespace Packs::testing {
namespace {

// The canvas scale per window shape, with the 1080x1920 reference fitted whole (turned in
// landscape windows) and the blend of the default mode beside it.
TEST(CanvasScale, FitReferenceKeepsBarsSensibleInEveryWindowShape) {
    struct Case {
        Vector2 window;
        float fit;    // FitReference
        float width;  // MatchWidthOrHeight, matching the width
    };
    const Case cases[] = {
        {{1080, 1920}, 1.0f, 1.0f},
        {{720, 1280}, 2.0f / 3, 2.0f / 3},
        {{540, 600}, 600.0f / 1920, 0.5f},        // nearly square portrait: the height limits
        {{1280, 720}, 2.0f / 3, 1280.0f / 1080},  // landscape: against 1920x1080, not the width
        {{1920, 1080}, 1.0f, 1920.0f / 1080},
        {{2560, 600}, 600.0f / 1080, 2560.0f / 1080},  // very wide: the height limits
        {{400, 1600}, 400.0f / 1080, 400.0f / 1080},   // very tall: the width limits
    };
    const Vector2 reference{1080, 1920};
    for (const Case& c : cases) {
        EXPECT_NEAR(Canvas::ScaleFactorFor(CanvasScaleMode::FitReference, reference, {}, 0, c.window), c.fit,
                    1e-5)
            << c.window;
        EXPECT_NEAR(Canvas::ScaleFactorFor(CanvasScaleMode::MatchWidthOrHeight, reference, {}, 0, c.window),
                    c.width, 1e-5)
            << c.window;
        // The whole reference fits inside the canvas: bars laid out on it are never cut.
        const float s = Canvas::ScaleFactorFor(CanvasScaleMode::FitReference, reference, {}, 0, c.window);
        const Vector2 canvas{c.window.x / s, c.window.y / s};
        const bool landscape = c.window.x > c.window.y;
        EXPECT_GE(canvas.x + 1e-2f, landscape ? 1920.0f : 1080.0f) << c.window;
        EXPECT_GE(canvas.y + 1e-2f, landscape ? 1080.0f : 1920.0f) << c.window;
    }
    // No jump through the square shape.
    const float below = Canvas::ScaleFactorFor(CanvasScaleMode::FitReference, reference, {}, 0, {1000, 1001});
    const float above = Canvas::ScaleFactorFor(CanvasScaleMode::FitReference, reference, {}, 0, {1001, 1000});
    EXPECT_NEAR(below, above, 1e-3);
    // A landscape reference of its own; nothing for an empty window.
    EXPECT_NEAR(Canvas::ScaleFactorFor(CanvasScaleMode::FitReference, reference, {1600, 900}, 0, {1600, 900}),
                1.0f, 1e-6);
    EXPECT_EQ(Canvas::ScaleFactorFor(CanvasScaleMode::FitReference, reference, {}, 0, {0, 900}), 0.0f);
}

TEST(ScreenAreasTest, BandsPerEdgeTakeTheLargestAndFreeWhenReleased) {
    ScreenAreas areas;
    int changes = 0;
    areas.OnChanged.Subscribe([&] { ++changes; });
    ScreenAreas::Reservation top = areas.Reserve(ScreenEdge::Top, 120);
    ScreenAreas::Reservation safe = areas.Reserve(ScreenEdge::Top, 40);  // inside the bar's band
    ScreenAreas::Reservation bottom = areas.Reserve(ScreenEdge::Bottom, 200);
    EXPECT_EQ(changes, 2);  // the safe-area band changed nothing
    EXPECT_EQ(areas.Reserved(ScreenEdge::Top), 120);
    EXPECT_EQ(areas.FreeRect({1280, 720}), (Rect{0, 200, 1280, 400}));
    top.Set(130);
    top.Set(130);  // unchanged: no event
    EXPECT_EQ(changes, 3);
    {
        ScreenAreas::Reservation moved = std::move(top);
        EXPECT_FALSE(top.Active());
        EXPECT_EQ(areas.Reserved(ScreenEdge::Top), 130);
    }  // released with its last holder
    EXPECT_EQ(areas.Reserved(ScreenEdge::Top), 40);
    bottom.Set(-5);
    EXPECT_EQ(areas.Reserved(ScreenEdge::Bottom), 0);
    safe.Reset();
    safe.Reset();
    EXPECT_EQ(areas.FreeRect({1280, 720}), (Rect{0, 0, 1280, 720}));
    EXPECT_EQ(changes, 6);
}

TEST(ScreenAreasTest, AReservationOutlivingItsAreasDoesNothing) {
    ScreenAreas::Reservation left;
    {
        ScreenAreas areas;
        left = areas.Reserve(ScreenEdge::Left, 10);
        EXPECT_TRUE(left.Active());
    }
    EXPECT_FALSE(left.Active());
    left.Set(20);
    left.Reset();
}

TEST(ScreenAreasTest, OverlappingBandsLeaveAnEmptyLineBetweenThem) {
    ScreenAreas areas;
    auto top = areas.Reserve(ScreenEdge::Top, 500);
    auto bottom = areas.Reserve(ScreenEdge::Bottom, 300);
    auto left = areas.Reserve(ScreenEdge::Left, 100);
    const Rect free = areas.FreeRect({800, 600});
    EXPECT_EQ(free.height, 0);
    EXPECT_NEAR(free.y, 200, 1e-4);  // half-way between 300 from the bottom and 100 from the bottom
    EXPECT_EQ(free.x, 100);
    EXPECT_EQ(free.width, 700);
}

class ReserverFixture : public EngineFixture {
  protected:
    // A FitReference canvas with a bar of 1080x`height` canvas units at the top or bottom.
    ScreenAreaReserver& Bar(ScreenEdge edge, float height) {
        if (!canvas) {
            canvas = &Root().CreateChild("canvas").AddComponent<Canvas>();
            canvas->SetScaleMode(CanvasScaleMode::FitReference);
        }
        Node& bar = canvas->GetNode().CreateChild(edge == ScreenEdge::Top ? "top" : "bottom");
        auto& rt = bar.AddComponent<RectTransform>();
        const float y = edge == ScreenEdge::Top ? 1.0f : 0.0f;
        rt.SetAnchors({0, y}, {1, y});
        rt.SetPivot({0.5f, y});
        rt.SetSizeDelta({0, height});
        return bar.AddComponent<ScreenAreaReserver>(areas, edge);
    }
    ScreenAreas areas;
    Canvas* canvas = nullptr;
};

TEST_F(ReserverFixture, BarsReserveTheirBandOnScreenAndFollowResizeAndHiding) {
    host.SetSize({1280, 720});
    engine.SetScreen(host.Screen());
    ScreenAreaReserver& top = Bar(ScreenEdge::Top, 180);
    ScreenAreaReserver& bottom = Bar(ScreenEdge::Bottom, 240);
    Frames(1);
    // 1280x720 against 1920x1080: 2/3 pixel per canvas unit.
    EXPECT_NEAR(areas.Reserved(ScreenEdge::Top), 120, 1e-3);
    EXPECT_NEAR(areas.Reserved(ScreenEdge::Bottom), 160, 1e-3);
    EXPECT_NEAR(top.ReservedPixels(), 120, 1e-3);

    host.SetSize({540, 600});  // 600 / 1920 pixel per unit
    engine.SetScreen(host.Screen());
    Frames(1);
    EXPECT_NEAR(areas.Reserved(ScreenEdge::Top), 180 * 600.0f / 1920, 1e-3);
    EXPECT_NEAR(areas.FreeRect({540, 600}).height, 600 - 420 * 600.0f / 1920, 1e-3);

    bottom.GetNode().SetActive(false);
    EXPECT_EQ(areas.Reserved(ScreenEdge::Bottom), 0);
    EXPECT_EQ(bottom.ReservedPixels(), 0);
    bottom.GetNode().SetActive(true);
    EXPECT_NEAR(areas.Reserved(ScreenEdge::Bottom), 240 * 600.0f / 1920, 1e-3);
}

}  // namespace
}  // namespace Packs::testing
