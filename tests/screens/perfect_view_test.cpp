// The passed / perfect overlay, its controller, the self-hiding message and the twinkling stars.

#include <gtest/gtest.h>

#include <vector>

#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine_fixture.h"
#include "screens/perfect_message_view.h"
#include "screens/perfect_view_controller.h"
#include "screens/stars_dots_cup_effect.h"
#include "screens/win_effect_view.h"

namespace {

// Runs timed screen effects on the engine fixture and checks alpha, visibility and place at chosen
// moments. In the overlay tests a win event reaches the controller, the controller starts the
// overlay, and the overlay's on and off events are written to one list in the order they come.
// That event and that list sit in a base named before EngineFixture: bases are destroyed in
// reverse order, so both outlive the engine side that still refers to them. The message and star
// tests build their own nodes and leave the list alone.
struct Shared {
    Packs::PerfectEvent perfectEvent;
    std::vector<std::string> events;
};

struct OverlayTest : ::testing::Test, Shared, ScreensTest::EngineFixture {
    Packs::Image* passed = nullptr;
    Packs::Image* perfect = nullptr;
    Packs::Text* label = nullptr;
    Packs::WinEffectView* overlay = nullptr;

    // Both subscriptions come before the controller is added and the node attached. The two off
    // events raised during creation would otherwise be missed, and CreatedHidingBoth would find an
    // empty list.
    OverlayTest() {
        auto node = std::make_unique<Packs::Node>("Overlay");
        passed = &node->CreateChild("Passed").AddComponent<Packs::Image>();
        perfect = &node->CreateChild("Perfect").AddComponent<Packs::Image>();
        label = &node->CreateChild("Label").AddComponent<Packs::Text>("Perfect!");
        overlay = &node->AddComponent<Packs::WinEffectView>();
        overlay->winImg = {passed};
        overlay->winPerfectImg = {perfect};
        overlay->textPerfectImg = label;
        overlay->passedViewEvent.Subscribe(
            [this](bool on) { events.push_back(std::string("passed ") + (on ? "on" : "off")); });
        overlay->passedPerfectViewEvent.Subscribe(
            [this](bool on) { events.push_back(std::string("perfect ") + (on ? "on" : "off")); });
        node->AddComponent<Packs::PerfectViewController>(perfectEvent, *overlay);
        Attach(std::move(node));
    }
};

TEST_F(OverlayTest, CreatedHidingBoth) {
    EXPECT_EQ(events, (std::vector<std::string>{"passed off", "perfect off"}));
}

TEST_F(OverlayTest, PerfectFadesInAndOutOverItsTime) {
    events.clear();
    perfectEvent.InvokeWinPerfect();  // 1.0 s by default
    EXPECT_TRUE(overlay->isWinPerfect());
    EXPECT_EQ(events, (std::vector<std::string>{"passed off", "perfect on"}));
    EngineFixture::Run(0.25);  // half of the fade in: SmoothStep(0.5) = 0.5
    EXPECT_NEAR(perfect->GetColor().a, 0.8f * 0.5f, 0.05f);
    EXPECT_NEAR(label->GetColor().a, 0.5f, 0.06f);
    EXPECT_EQ(passed->GetColor().a, 1.0f);  // the passed picture is not touched
    EngineFixture::Run(0.26);
    EXPECT_NEAR(perfect->GetColor().a, 0.8f, 0.02f);
    EngineFixture::Run(0.25);
    EXPECT_NEAR(perfect->GetColor().a, 0.4f, 0.05f);
    EngineFixture::Run(0.3);
    EXPECT_FLOAT_EQ(perfect->GetColor().a, 0.0f);
    EXPECT_EQ(events.back(), "perfect off");
    EXPECT_FALSE(overlay->Running());
}

TEST_F(OverlayTest, PassedUsesItsOwnTimeAndASecondCallRestartsFromZero) {
    events.clear();
    perfectEvent.InvokeWin();  // 1.2 s
    EXPECT_FALSE(overlay->isWinPerfect());
    // Half of 1.2 s is the peak, which is 0.95 for the passed picture against 0.8 for the perfect
    // one.
    EngineFixture::Run(0.6);
    EXPECT_NEAR(passed->GetColor().a, 0.95f, 0.02f);
    // Again, shorter: back to alpha 0, fading in over 0.25 s.
    overlay->showPassedEffect(0.5f);
    EXPECT_FLOAT_EQ(passed->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(overlay->timeAnim, 0.5f);
    EngineFixture::Run(0.125);
    EXPECT_NEAR(passed->GetColor().a, 0.95f * 0.5f, 0.06f);
    EngineFixture::Run(0.45);
    EXPECT_FLOAT_EQ(passed->GetColor().a, 0.0f);
    // Each start reports passed on and perfect off. The first run was cut short and reported no
    // end; the single closing pair comes from the 0.5 s run, over after 0.125 + 0.45 = 0.575 s.
    EXPECT_EQ(events, (std::vector<std::string>{"passed on", "perfect off", "passed on", "perfect off",
                                                "passed off", "perfect off"}));
}

TEST_F(OverlayTest, DisabledControllerIgnoresTheEvent) {
    overlay->GetNode().GetComponent<Packs::PerfectViewController>()->SetEnabled(false);
    // Cleared after disabling, so the list can hold just what the event itself causes.
    events.clear();
    perfectEvent.InvokeWinPerfect();
    EXPECT_TRUE(events.empty());
}

struct MessageTest : ::testing::Test, ScreensTest::EngineFixture {};

TEST_F(MessageTest, ShowsForItsTimeThenHides) {
    auto& message = Root().CreateChild("Message").AddComponent<Packs::PerfectMessageView>();
    message.showTime = 0.5f;
    // Hidden first, so the next check proves that Setup itself shows the node.
    message.GetNode().SetActive(false);
    message.Setup();
    EXPECT_TRUE(message.GetNode().ActiveSelf());
    EngineFixture::Run(0.45);
    EXPECT_TRUE(message.GetNode().ActiveSelf());
    EngineFixture::Run(0.1);
    EXPECT_FALSE(message.GetNode().ActiveSelf());
}

struct StarsTest : ::testing::Test, ScreensTest::EngineFixture {
    // Five numbers: each move takes four, so consecutive places differ.
    std::vector<float> randoms{0.9f, 0.2f, 0.5f, 1.0f, 0.3f};
    std::size_t next = 0;
    // Walks the list round and round with one position shared by the stars: the first move gets
    // 0.9, 0.2, 0.5, 1.0 and the next starts at 0.3.
    float Random() { return randoms[next++ % randoms.size()]; }
};

TEST_F(StarsTest, StarsAppearOneAfterAnotherAndJumpOnlyWhileInvisible) {
    auto panelNode = std::make_unique<Packs::Node>("Panel");
    auto& panel = panelNode->AddComponent<Packs::RectTransform>();
    panel.SetSize({400, 200});
    std::vector<Packs::StarEffect*> stars;
    for (int i = 0; i < 3; ++i) {
        Packs::Node& node = panelNode->CreateChild("Star");
        auto& rect = node.AddComponent<Packs::RectTransform>();
        auto& image = node.AddComponent<Packs::Image>();
        stars.push_back(&node.AddComponent<Packs::StarEffect>(rect, image, [this]() { return Random(); }));
    }
    auto& cup = panelNode->AddComponent<Packs::StarsDotsCupEffect>(panel, stars);
    cup.starGenCount = 2;
    cup.sizeChild = 24;
    Attach(std::move(panelNode));
    Frames(1);
    EXPECT_TRUE(stars[0]->GetNode().ActiveSelf());
    EXPECT_FALSE(stars[1]->GetNode().ActiveSelf());
    EXPECT_FALSE(stars[2]->GetNode().ActiveSelf());
    EngineFixture::Run(0.21);
    EXPECT_TRUE(stars[1]->GetNode().ActiveSelf());
    EXPECT_FALSE(stars[2]->GetNode().ActiveSelf());  // only starGenCount stars
    EngineFixture::Run(0.5);
    EXPECT_FALSE(stars[2]->GetNode().ActiveSelf());

    // Placed within 80 % of the panel: x = r1 * 400 * 0.4 * sign, y = r2 * 200 * 0.4 * sign.
    auto* rect = stars[0]->GetNode().GetComponent<Packs::RectTransform>();
    EXPECT_FLOAT_EQ(rect->Size().x, 24);
    const Packs::Vector2 p = rect->AnchoredPosition();
    EXPECT_LE(std::abs(p.x), 160.0f);
    EXPECT_LE(std::abs(p.y), 80.0f);

    // Between twinkles a star moves; while it shows it stays.
    Packs::StarEffect& star = *stars[0];
    int moves = 0;
    // One frame at a time, because a jump can be tied to the alpha around it only by comparing
    // neighbouring frames.
    for (int frame = 0; frame < 240; ++frame) {
        const Packs::Vector2 before = rect->AnchoredPosition();
        const float shown = star.GetNode().GetComponent<Packs::Image>()->GetColor().a;
        Frames(1);
        if (rect->AnchoredPosition().x != before.x || rect->AnchoredPosition().y != before.y) {
            ++moves;
            EXPECT_LE(star.GetNode().GetComponent<Packs::Image>()->GetColor().a, 0.03f);
            EXPECT_LT(shown, 0.5f);
        }
    }
    // Four seconds of a 1.2 s twinkle: three or four jumps.
    EXPECT_GE(moves, 3);
    EXPECT_LE(moves, 4);
}

}  // namespace
