/*
 * Checks how the board camera picks its zoom and position from the board size, the window's pixels
 * and the strips reserved at the screen edges. Each test builds its own scene, fixes the pixel
 * size, calls Setup with a board and compares the camera with sizes worked out by hand. Reserving
 * or freeing a strip refits at once, while a window change is picked up in a late update. A hold
 * callback postpones both until it returns false.
 */
#include "board_view/game_view_camera.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board_view/board_layout.h"
#include "data_manager/memory_data_storage.h"
#include "engine/scene.h"
#include "engine/screen_areas.h"

namespace GameComponents {
namespace {

// The board camera with screen areas: refits when a bar's band changes and when the window does.
TEST(CameraFitFreeRect, GameViewCameraRefitsWhenBarsOrWindowChange) {
    Packs::Scene scene{nullptr, "camera"};
    Packs::Node& cameraNode = scene.Root().CreateChild("Camera");
    cameraNode.SetLocalPosition({0, 0, -10});
    auto& camera = cameraNode.AddComponent<Packs::Camera>();
    // The override pins the pixel size, so the expected values do not depend on a real window.
    camera.SetPixelSizeOverride({1280, 720});
    Packs::ScreenAreas areas;
    Packs::MemoryDataStorage storage;
    Packs::SaveDataPositionObject screenTop(&storage, "screenPointTopOfBoardLevel");
    Packs::SaveDataPositionObject worldTop(&storage, "worldPointTopOfBoard");
    Packs::SavedDataSizeObject canvas(&storage, "sizeUICanvas");
    Packs::SavedDataFloatObject safeArea(&storage, "heightViewTopSafeArea", 0.0f);
    Packs::Node& fitNode = scene.Root().CreateChild("Fit");
    // The node stays inactive until paddingVertical is set, so activation already sees the
    // padding.
    fitNode.SetActive(false);
    auto& fit = fitNode.AddComponent<GameViewCamera>(
        GameViewCamera::Deps{camera, screenTop, worldTop, canvas, safeArea, nullptr, &areas});
    fit.paddingVertical = 0.5f;
    fitNode.SetActive(true);
    // Five rows plus 0.5 of padding above and below make 6 units of height. The orthographic size
    // is half the visible height, hence 3, and the rows from 0 down to -4 put the centre at y =
    // -2.
    fit.Setup(BoardLayout::BoardCenter({5, 5}, false), {5, 5}, false);
    // No bars: 720 pixels for 6 units of height.
    EXPECT_NEAR(camera.OrthographicSize(), 3.0f, 1e-4);
    EXPECT_NEAR(camera.GetNode().WorldPosition().y, -2.0f, 1e-4);
    EXPECT_NEAR(camera.GetNode().WorldPosition().z, -10.0f, 1e-4);
    // 480 pixels for 6 units give 80 pixels per unit, so the whole 720-pixel window shows 9 units
    // and the size is 4.5.
    auto top = areas.Reserve(Packs::ScreenEdge::Top, 240);  // 480 pixels left for 6 units
    EXPECT_NEAR(camera.OrthographicSize(), 4.5f, 1e-4);
    // The board's centre sits 120 pixels (1.5 units) below the window's: the camera is above it.
    EXPECT_NEAR(camera.GetNode().WorldPosition().y, -2.0f + 1.5f, 1e-4);
    top.Reset();
    EXPECT_NEAR(camera.OrthographicSize(), 3.0f, 1e-4);
    camera.SetPixelSizeOverride({720, 1280});  // portrait: the width limits (5.8 units over 720)
    scene.Update(0.1f);                        // started, then refitted in its late update
    scene.LateUpdate(0.1f);
    // 720 / 5.8 is about 124.1 pixels per unit, so 1280 pixels show about 10.3 units and the size
    // is about 5.16.
    EXPECT_NEAR(camera.OrthographicSize(), 1280 / (2 * 720 / 5.8f), 1e-3);
    EXPECT_FALSE(fit.isIpadTablet());
}

// A bar's band or the window changing while a stroke is drawn leaves the board where it is until
// the pen is lifted; the first late update after the lift fits it to the new layout.
TEST(CameraFitFreeRect, AChangeDuringAStrokeWaitsForThePenUp) {
    // Each change gets the areas, the camera and the band already reserved at the top, and uses
    // only what it needs.
    struct Case {
        std::string name;
        std::function<void(Packs::ScreenAreas&, Packs::Camera&, Packs::ScreenAreas::Reservation&)> change;
    };
    const std::vector<Case> cases = {
        {"a banner's band below",
         [](Packs::ScreenAreas& areas, Packs::Camera&, Packs::ScreenAreas::Reservation& band) {
             // The band variable belongs to the test body, so the new reservation outlives this
             // call.
             band = areas.Reserve(Packs::ScreenEdge::Bottom, 100);
         }},
        {"a bar's band that grows",
         [](Packs::ScreenAreas&, Packs::Camera&, Packs::ScreenAreas::Reservation& band) { band.Set(300); }},
        {"the window",
         [](Packs::ScreenAreas&, Packs::Camera& camera, Packs::ScreenAreas::Reservation&) {
             camera.SetPixelSizeOverride({540, 900});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything is rebuilt for each case, so a band or a pending refit cannot carry over into
        // the next one.
        Packs::ScreenAreas areas;
        auto band = areas.Reserve(Packs::ScreenEdge::Top, 120);
        Packs::MemoryDataStorage storage;
        Packs::SaveDataPositionObject screenTop(&storage, "screenPointTopOfBoardLevel");
        Packs::SaveDataPositionObject worldTop(&storage, "worldPointTopOfBoard");
        Packs::SavedDataSizeObject canvas(&storage, "sizeUICanvas");
        Packs::SavedDataFloatObject safeArea(&storage, "heightViewTopSafeArea", 0.0f);
        bool drawing = false;
        Packs::Scene scene{nullptr, "camera"};
        Packs::Node& cameraNode = scene.Root().CreateChild("Camera");
        cameraNode.SetLocalPosition({0, 0, -10});
        auto& camera = cameraNode.AddComponent<Packs::Camera>();
        camera.SetPixelSizeOverride({540, 960});
        auto& fit = scene.Root().CreateChild("Fit").AddComponent<GameViewCamera>(
            GameViewCamera::Deps{camera, screenTop, worldTop, canvas, safeArea, nullptr, &areas});
        // The callback reads the local flag by reference. The flag is declared before the scene,
        // so it outlives the component that asks for it.
        fit.SetRefitHold([&drawing] { return drawing; });
        scene.Update(0.1f);
        fit.Setup(BoardLayout::BoardCenter({6, 6}, false), {6, 6}, false);
        const float size = camera.OrthographicSize();
        const Packs::Vector3 at = camera.GetNode().WorldPosition();

        drawing = true;
        c.change(areas, camera, band);
        scene.Update(0.1f);
        scene.LateUpdate(0.1f);
        EXPECT_TRUE(fit.RefitPending());
        // Exact equality is intended: while the hold lasts the camera must not be recomputed at
        // all, not even to nearly the same value.
        EXPECT_EQ(camera.OrthographicSize(), size) << "the board moved under the pen";
        EXPECT_EQ(camera.GetNode().WorldPosition().y, at.y);

        drawing = false;
        scene.Update(0.1f);
        scene.LateUpdate(0.1f);
        EXPECT_FALSE(fit.RefitPending());
        // Either difference is enough. When the width limits the fit, a changed band moves the
        // board up or down without altering the zoom.
        EXPECT_TRUE(camera.OrthographicSize() != size || camera.GetNode().WorldPosition().y != at.y)
            << "the lift fits the board to the new layout";
    }
}

}  // namespace
}  // namespace GameComponents
