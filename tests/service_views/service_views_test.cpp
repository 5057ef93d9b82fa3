// The services' views on a running engine: the banner's space in the layout and its screen band,
// and the in-app banner sliding in from the top.

#include <gtest/gtest.h>

#include "board_view/board_layout.h"
#include "board_view/game_view_camera.h"
#include "core/log.h"
#include "data_manager/memory_data_storage.h"
#include "data_manager/save_data_position_object.h"
#include "data_manager/saved_data_bool_object.h"
#include "data_manager/saved_data_float_object.h"
#include "data_manager/saved_data_size_object.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/rect_transform.h"
#include "engine_fixture.h"
#include "service_views/banner_size_view_ui.h"
#include "service_views/notification_in_app.h"
#include "stub_ads_manager.h"

namespace {

using GameComponents::BannerSizeViewUI;
using GameComponents::GameViewCamera;
using GameComponents::NotificationInApp;

// A banner ad source the tests drive by hand. It stands in for the ads manager that the view reads
// its state and height from.
class BannerAds : public PackTests::StubAdsManager {
  public:
    bool showing = false;
    float height = 0;
    bool BannerShowing() const override { return showing; }
    float GetBannerHeightInPixels() const override { return height; }
    // Both fields are written before the event is raised, so a listener that reads BannerShowing
    // or GetBannerHeightInPixels inside its handler already sees the new state.
    void Set(bool show, float pixels) {
        showing = show;
        height = pixels;
        bannerChanged.Raise(show);
    }
};

class ServiceViewsTest : public Packs::testing::EngineFixture {
  protected:
    // Makes a new canvas node on every call, so a test that needs it twice in one scene has to
    // destroy the first one itself, as the loop below does.
    Packs::Node& Ui() {
        Packs::Node& ui = Root().CreateChild("UI");
        ui.AddComponent<Packs::Canvas>();
        ui.AddComponent<Packs::RectTransform>().Stretch();
        return ui;
    }
};

// Follows one banner through absent, shown and hidden, checking the view's height, the reserved
// band and the three events at each stage.
TEST_F(ServiceViewsTest, TheBannerSpaceFollowsTheBannerAndReservesItsBand) {
    BannerAds ads;
    Packs::ScreenAreas areas;
    Packs::Node& ui = Ui();
    Packs::Node& space = ui.CreateChild("BannerSpace");
    space.AddComponent<Packs::RectTransform>();
    auto& view =
        space.AddComponent<BannerSizeViewUI>(BannerSizeViewUI::Deps{ads, &areas, Packs::ScreenEdge::Bottom});
    int showings = 0, hidings = 0;
    std::vector<float> heights;
    auto a = view.onAdShowing.Scoped([&] { ++showings; });
    auto b = view.onAdHiding.Scoped([&] { ++hidings; });
    auto c = view.onHeightChanged.Scoped([&](float h) { heights.push_back(h); });
    // Frames run before any banner exists, to show that an idle view reserves nothing.
    Frames(2);
    EXPECT_EQ(areas.Reserved(Packs::ScreenEdge::Bottom), 0.0f);
    EXPECT_EQ(view.CurrentHeight(), 0);

    ads.Set(true, 96);
    Frames(1);
    const float canvasHeight = ui.GetComponent<Packs::Canvas>()->Size().y;
    const float screenHeight = engine.GetScreen().size.y;
    // The view works in canvas units while the ads report pixels, so the height is scaled by
    // canvas over screen. On a canvas twice as high as the screen, 96 pixels would become 192
    // units. The reserved band below stays in pixels.
    EXPECT_NEAR(view.Height(), 96.0f / screenHeight * canvasHeight, 0.01f);
    EXPECT_NEAR(space.GetComponent<Packs::RectTransform>()->Size().y, view.Height(), 0.01f);
    EXPECT_EQ(areas.Reserved(Packs::ScreenEdge::Bottom), 96.0f);
    EXPECT_EQ(showings, 1);
    ASSERT_FALSE(heights.empty());
    EXPECT_NEAR(heights.back(), view.Height(), 0.01f);

    // The pixel height stays at 96 on purpose: the zeros expected below must follow from the
    // banner being hidden, not from a height of zero.
    ads.Set(false, 96);
    Frames(1);
    EXPECT_EQ(hidings, 1);
    EXPECT_EQ(view.CurrentHeight(), 0);
    EXPECT_EQ(areas.Reserved(Packs::ScreenEdge::Bottom), 0.0f) << "a hidden banner frees its band";
    EXPECT_EQ(heights.back(), 0.0f);
}

// A banner that is due holds its space from the level's first frame: the board fitted then stays
// where it is when the banner has loaded. Without the space held ahead, the board moves.
TEST_F(ServiceViewsTest, ADueBannerHoldsItsSpaceSoTheBoardStaysWhenItLoads) {
    for (const bool ahead : {true, false}) {
        SCOPED_TRACE(ahead ? "held ahead" : "not held");
        BannerAds ads;
        Packs::ScreenAreas areas;
        Packs::MemoryDataStorage storage;
        Packs::SaveDataPositionObject screenTop(&storage, "screenPointTopOfBoardLevel");
        Packs::SaveDataPositionObject worldTop(&storage, "worldPointTopOfBoard");
        Packs::SavedDataSizeObject canvasSize(&storage, "sizeUICanvas");
        Packs::SavedDataFloatObject safeArea(&storage, "heightViewTopSafeArea", 0.0f);
        Packs::Node& board = Root().CreateChild(ahead ? "BoardAhead" : "Board");
        Packs::Node& cameraNode = board.CreateChild("Camera");
        cameraNode.SetLocalPosition({0, 0, -10});
        auto& camera = cameraNode.AddComponent<Packs::Camera>();
        // Fixes the camera's view at 540 by 960, so the fit does not depend on the window the
        // fixture opens.
        camera.SetPixelSizeOverride({540, 960});
        auto& fit = board.CreateChild("Fit").AddComponent<GameViewCamera>(
            GameViewCamera::Deps{camera, screenTop, worldTop, canvasSize, safeArea, nullptr, &areas});
        Packs::Node& ui = Ui();
        Packs::Node& space = ui.CreateChild("BannerSpace");
        space.AddComponent<Packs::RectTransform>();
        auto& view = space.AddComponent<BannerSizeViewUI>(
            BannerSizeViewUI::Deps{ads, &areas, Packs::ScreenEdge::Bottom});
        // The same 150 pixels the banner will have once loaded; a different reservation would
        // still let the board move at that point.
        if (ahead) view.ReserveAhead(150);
        // The level opens (a tall board: the free height limits it).
        fit.Setup(GameComponents::BoardLayout::BoardCenter({3, 12}, false), {3, 12}, false);
        Frames(1);
        // The baseline is taken after one frame and before the banner loads. Everything below is
        // compared with it.
        const float size = camera.OrthographicSize();
        const Packs::Vector2 cellOnScreen = fit.BoardToScreen({2, 4});
        const float spaceHeight = view.Height();

        ads.Set(true, 150);  // loaded some frames later
        Frames(3);
        EXPECT_EQ(areas.Reserved(Packs::ScreenEdge::Bottom), 150.0f);
        if (ahead) {
            // Compared exactly, not within a tolerance: with the space held, loading must not lead
            // to a different fit at all.
            EXPECT_EQ(camera.OrthographicSize(), size);
            EXPECT_EQ(fit.BoardToScreen({2, 4}).y, cellOnScreen.y);
            EXPECT_NEAR(view.Height(), spaceHeight, 0.01f) << "the screens above the space stay too";
        } else {
            // The control case. If the board did not move here, the check above would pass without
            // proving anything.
            EXPECT_NE(fit.BoardToScreen({2, 4}).y, cellOnScreen.y) << "the fixture shows the jump";
        }
        // The next case starts from an empty scene (this one's objects go with the loop's turn).
        board.Destroy();
        ui.Destroy();
        // Runs a frame while the ads, areas and storage are still alive, because the components on
        // the destroyed nodes were given references to them.
        Frames(1);
    }
}

TEST_F(ServiceViewsTest, TheInAppBannerSlidesInWaitsSlidesOutAndTakesTheNextInTurn) {
    Packs::Node& ui = Ui();
    Packs::Node& node = ui.CreateChild("NotificationInApp");
    node.AddComponent<Packs::RectTransform>().Stretch();
    auto& banner = node.AddComponent<NotificationInApp>(NotificationInApp::Deps{});
    // One second in, three of reading and one out make five seconds a banner. A frame of the
    // fixture is 0.1 s, which the frame counts below rely on.
    banner.timeAnim = 1.0f;
    banner.timeWaitForRead = 3.0f;
    int completed = 0;
    auto done = banner.FireNotiCompleteEvent.Scoped([&] { ++completed; });
    Frames(1);
    banner.Show("Achievement", "Ten boards won");
    banner.Show("Hint gift", "You earned a hint");
    // The banner on screen is not counted as waiting; the second one is.
    EXPECT_EQ(banner.Waiting(), 1u);
    EXPECT_EQ(banner.Title(), "Achievement");
    EXPECT_LT(banner.Shown(), 0.01f) << "starts above the top edge";
    Frames(11);  // 1.1 s: in
    EXPECT_FLOAT_EQ(banner.Shown(), 1.0f);
    // 36 frames in total, so 3.6 s, still short of the 4 s at which the slide out begins.
    Frames(25);  // 3.6 s: still there to be read
    EXPECT_FLOAT_EQ(banner.Shown(), 1.0f);
    // 51 frames in total, just past the 5 s end of the first banner, so the second has taken over
    // its title.
    Frames(15);  // 5.1 s: gone, the next one starts
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(banner.Title(), "Hint gift");
    EXPECT_TRUE(banner.Showing());
    // Six seconds, enough for the second banner's five. With nothing left waiting, the view then
    // goes away.
    Frames(60);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(banner.Showing());
}

// The switch is read when a banner is requested: after it is turned on, the same view shows the
// next request without being built again.
TEST_F(ServiceViewsTest, TheInAppBannerStaysAwayWhileSwitchedOff) {
    Packs::MemoryDataStorage storage;
    Packs::SavedDataBoolObject on{&storage, "NotificationsOn", false};
    Packs::Node& node = Ui().CreateChild("NotificationInApp");
    node.AddComponent<Packs::RectTransform>().Stretch();
    auto& banner = node.AddComponent<NotificationInApp>(NotificationInApp::Deps{{}, &on});
    Frames(1);
    banner.Show("No connection", "later");
    EXPECT_FALSE(banner.Showing());
    on.SetValue(true);
    banner.Show("No connection", "later");
    EXPECT_TRUE(banner.Showing());
}

}  // namespace
