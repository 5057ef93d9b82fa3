#include <gtest/gtest.h>

#include "board_view/board_mesh.h"
#include "board_view/border_dot_handle.h"
#include "board_view/color_dot_pooler.h"
#include "board_view/color_hint_dot_view.h"
#include "board_view/dot_animation.h"
#include "board_view/dot_animation_win.h"
#include "board_view/dot_pooler.h"
#include "board_view/hsv_color.h"
#include "board_view/particle_area.h"
#include "board_view/trigger_refresh_camera_by_ui_padding.h"
#include "board_view/viewport_follow.h"
#include "data_manager/memory_data_storage.h"
#include "engine/scene.h"

namespace GameComponents {
namespace {

using Packs::Color;
using Packs::Node;
using Packs::Vector2;
using Packs::Vector3;

struct SmallViewsTest : ::testing::Test {
    Packs::Scene scene{nullptr, "small"};
    Packs::MemoryDataStorage storage;
};

TEST_F(SmallViewsTest, PositionKeyedDotsRoundHalfToEven) {
    EXPECT_EQ(ColorDotPooler::RoundKey({2.5f, 3.5f}), Vector2(2, 4));
    EXPECT_EQ(ColorDotPooler::RoundKey({-0.5f, 1.49f}), Vector2(0, 1));

    auto& pooler = scene.Root().CreateChild("Dots").AddComponent<ColorDotPooler>();
    pooler.colorDotViewTemplate.SetMaker([] {
        auto node = std::make_unique<Node>("ColorDotView");
        node->AddComponent<ColorDotView>();
        return node;
    });
    ColorDotView* a = pooler.ShowDot(Color(1, 0, 0), {2.4f, -1});
    pooler.ShowDot(Color(0, 1, 0), {3.5f, -1});
    EXPECT_EQ(pooler.GetCell({2, -1}), a);
    EXPECT_EQ(pooler.GetCell({2.5f, -1.2f}), a);  // 2.5 rounds to 2
    EXPECT_NE(pooler.GetCell({4, -1}), nullptr);  // 3.5 rounds to 4
    EXPECT_EQ(pooler.GetCell({3, -1}), nullptr);
    pooler.HideDot({1.6f, -0.6f});
    EXPECT_EQ(pooler.GetCell({2, -1}), nullptr);
    EXPECT_NE(pooler.GetCell({4, -1}), nullptr);
}

TEST_F(SmallViewsTest, HintDotShowsTheContrastColourLast) {
    auto& view = scene.Root().CreateChild("Hint").AddComponent<ColorHintDotView>();
    view.diffHsv = {0.5f, -0.2f, 0.1f};
    std::vector<Color> raised;
    view.actionSetColor.Subscribe([&](Color c) { raised.push_back(c); });
    const Color blue(0.1f, 0.2f, 0.8f, 0.5f);
    view.Setup({1, 1}, blue);
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[0], blue);
    EXPECT_EQ(raised[1], HsvColor::Shift(blue, 0.5f, -0.2f, 0.1f));
    EXPECT_EQ(raised[1].a, 1.0f);
    EXPECT_EQ(view.originalColor(), blue);
    EXPECT_TRUE(view.GetNode().ActiveSelf());
}

TEST_F(SmallViewsTest, PageIndicatorFocusesOneDot) {
    Node& row = scene.Root().CreateChild("Row");
    auto& pooler = row.AddComponent<DotPooler>();
    pooler.dotViewTemplate.SetMaker([] {
        auto node = std::make_unique<Node>("DotView");
        node->AddComponent<DotView>();
        return node;
    });
    pooler.SetCount(4);
    ASSERT_EQ(pooler.ActiveDots().size(), 4u);
    std::vector<Color> last(4);
    for (std::size_t i = 0; i < 4; ++i) {
        pooler.ActiveDots()[i]->actionSetColor.Subscribe([&last, i](Color c) { last[i] = c; });
    }
    pooler.SetActiveIndex(2);
    const DotView& any = *pooler.ActiveDots()[0];
    EXPECT_EQ(last[2], any.colorFocus);
    EXPECT_EQ(last[0], any.colorNormal);
    EXPECT_EQ(last[3], any.colorNormal);
    pooler.SetActiveIndexByTransform(pooler.ActiveDots()[1]->GetNode());
    EXPECT_EQ(last[1], any.colorFocus);
    EXPECT_EQ(last[2], any.colorNormal);
    pooler.SetActiveIndex(9);  // beyond the count: all normal
    for (const Color& c : last) EXPECT_EQ(c, any.colorNormal);
    pooler.SetCount(2);
    EXPECT_EQ(pooler.ActiveDots().size(), 2u);
}

TEST_F(SmallViewsTest, PulseRingGrowsOnceThenBreathes) {
    Node& node = scene.Root().CreateChild("Pulse");
    auto& ring = node.AddComponent<DotAnimation>(node.AddComponent<BoardMesh>());
    ring.setEnableAtPosition(true, {1, 2, 0});
    EXPECT_EQ(node.WorldPosition(), Vector3(1, 2, 0));
    ring.Step(0.04f);  // half of the first growth: half faded
    EXPECT_NEAR(ring.scale, 0.18f, 1e-5f);
    EXPECT_NEAR(ring.Sprite().GetColor().a, 0.25f, 1e-5f);
    ring.Step(0.05f);  // past the target: back to the start, second phase
    EXPECT_TRUE(ring.isDoneAnimBiggerDotWithAlpha);
    EXPECT_NEAR(ring.scale, 0.12f, 1e-5f);
    float high = 0, low = 1;
    for (int i = 0; i < 400; ++i) {
        ring.Step(0.01f);
        high = std::max(high, ring.scale);
        low = std::min(low, ring.scale);
        EXPECT_EQ(ring.Sprite().GetColor().a, 1.0f);
    }
    EXPECT_NEAR(high, 0.12f * 1.3f, 1e-4f);
    EXPECT_NEAR(low, 0.12f, 1e-4f);
    ring.setEnableAtPosition(false, {0, 0, 0});
    EXPECT_EQ(ring.Sprite().GetColor().a, 0.0f);
}

TEST_F(SmallViewsTest, WinRingRepeatsItsCount) {
    Node& node = scene.Root().CreateChild("WinPulse");
    auto& ring = node.AddComponent<DotAnimationWin>(node.AddComponent<BoardMesh>());
    ring.setEnableAtPosition(true, {0, 0, 0}, 2);
    EXPECT_TRUE(node.ActiveSelf());
    ring.Step(0.079f);
    EXPECT_EQ(ring.scaleTimeCountDone, 0);  // one ring lasts 0.08 s
    ring.Step(0.002f);
    EXPECT_EQ(ring.scaleTimeCountDone, 1);
    for (int i = 0; i < 10; ++i) ring.Step(0.05f);
    EXPECT_EQ(ring.scaleTimeCountDone, 2);  // then it stops
    ring.setEnableAtPosition(false, {}, 0);
    EXPECT_FALSE(node.ActiveSelf());
}

TEST_F(SmallViewsTest, BorderDotHandleSizes) {
    Packs::SavedDataBoolObject border(&storage, "border", false);
    Packs::SavedDataBoolObject hexa(&storage, "hexa", false);
    auto dot = std::make_unique<Node>("Dot");
    Node& ring = dot->CreateChild("Ring");
    Node& body = dot->CreateChild("Body");
    dot->AddComponent<BorderDotHandle>(BorderDotHandle::Deps{ring, body, border, hexa});
    scene.Root().AddChild(std::move(dot));
    EXPECT_FALSE(ring.ActiveSelf());
    EXPECT_NEAR(body.LocalScale().x, 0.7f, 1e-6f);
    border.SetValue(true);
    EXPECT_TRUE(ring.ActiveSelf());
    EXPECT_NEAR(ring.LocalScale().x, 0.7f * 1.032f, 1e-6f);
    EXPECT_NEAR(body.LocalScale().x, 0.7f * 0.968f, 1e-6f);
    hexa.SetValue(true);
    EXPECT_NEAR(body.LocalScale().x, 0.7f * 0.866f * 0.968f, 1e-6f);
}

TEST_F(SmallViewsTest, LocatorObjects) {
    ViewportInstanceObject top, bottom;
    auto trigger = std::make_unique<Node>("Trigger");
    auto& refresh = trigger->AddComponent<TriggerRefreshCameraByUiPadding>(
        TriggerRefreshCameraByUiPadding::Deps{top, bottom});
    std::vector<std::pair<Vector3, Vector3>> raised;
    refresh.actionUpdate.Subscribe([&](Vector3 a, Vector3 b) { raised.emplace_back(a, b); });
    scene.Root().AddChild(std::move(trigger));
    top.SetViewport({0.5f, 0.9f, 0});
    bottom.SetViewport({0.5f, 0.1f, 0});
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[1].first, Vector3(0.5f, 0.9f, 0));
    EXPECT_EQ(raised[1].second, Vector3(0.5f, 0.1f, 0));

    // The follower moves only on the axes it applies.
    Node& parent = scene.Root().CreateChild("Bar");
    parent.SetLocalPosition({0, 2, 0});
    Node& target = parent.CreateChild("Anchor");
    target.SetLocalPosition({7, 7, 7});
    auto follower = std::make_unique<Node>("Follow");
    auto& follow = follower->AddComponent<ViewportFollow>(ViewportFollow::Deps{top, target});
    follow.offsetLocalPosition = {0, 0.25f, 0};
    scene.Root().AddChild(std::move(follower));
    EXPECT_EQ(target.LocalPosition(), Vector3(7, 0.5f - 2 + 0.25f, 7));

    ParticleAreaInstance particles;
    particles.PlayEffect();  // nothing registered: nothing happens
    auto areaNode = std::make_unique<Node>("Particles");
    auto& area = areaNode->AddComponent<ParticleArea>(particles);
    int played = 0;
    area.actionPlay.Subscribe([&] { ++played; });
    scene.Root().AddChild(std::move(areaNode));
    EXPECT_EQ(particles.Instance, &area);
    particles.PlayEffect();
    EXPECT_EQ(played, 1);
}

}  // namespace
}  // namespace GameComponents
