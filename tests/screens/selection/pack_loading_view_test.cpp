// The loading cover: shown until hidden, and never longer than its time-out.

#include "screens/selection/pack_loading_view.h"

#include <gtest/gtest.h>

#include "../../ui_kit/engine_fixture.h"

namespace GameComponents {
namespace {

TEST(PackLoadingViewTest, HidesItselfAfterItsTimeOutUnlessHiddenBefore) {
    ScreensTest::EngineFixture fixture;
    auto node = std::make_unique<Packs::Node>("Loading");
    auto& view = node->AddComponent<PackLoadingView>();
    view.timeOut = 1.0f;
    fixture.Attach(std::move(node));

    view.ShowLoading();
    EXPECT_TRUE(view.Shown());
    fixture.Run(0.9);
    EXPECT_TRUE(view.Shown()) << "still within its time-out";
    fixture.Run(0.2);
    EXPECT_FALSE(view.Shown()) << "a pack that never loads does not hold the screen";
    EXPECT_FALSE(view.isLoading);

    // Showing again starts the count over.
    view.ShowLoading();
    fixture.Run(0.9);
    EXPECT_TRUE(view.Shown());
    view.HideLoading();
    EXPECT_FALSE(view.Shown());
}

}  // namespace
}  // namespace GameComponents
