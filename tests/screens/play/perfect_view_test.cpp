// The passed / perfect overlay and its controller.

#include <gtest/gtest.h>

#include <vector>

#include "../../ui_kit/engine_fixture.h"
#include "engine/image.h"
#include "screens/play/perfect_view_controller.h"
#include "screens/play/win_overlay_view.h"

namespace {

// Held in a base that OverlayTest lists before EngineFixture. Bases are built left to right and
// destroyed in reverse, so the event and the log outlive the engine side, whose controller and
// subscriptions refer to them. As plain members of OverlayTest they would be destroyed first.
struct Shared {
    GameComponents::PerfectEvent perfectEvent;
    std::vector<std::string> events;
};

struct OverlayTest : ::testing::Test, Shared, ScreensTest::EngineFixture {
    Packs::Image* passed = nullptr;
    Packs::Image* perfect = nullptr;
    Packs::Text* label = nullptr;
    GameComponents::WinOverlayView* overlay = nullptr;

    OverlayTest() {
        auto node = std::make_unique<Packs::Node>("Overlay");
        passed = &node->CreateChild("Passed").AddComponent<Packs::Image>();
        perfect = &node->CreateChild("Perfect").AddComponent<Packs::Image>();
        label = &node->CreateChild("Label").AddComponent<Packs::Text>("Perfect!");
        overlay = &node->AddComponent<GameComponents::WinOverlayView>();
        overlay->winImg = {passed};
        overlay->winPerfectImg = {perfect};
        overlay->textPerfectImg = label;
        // Both subscriptions come before the controller is added and the node attached, so the two
        // "off" events that CreatedHidingBoth expects are caught.
        overlay->passedViewEvent.Subscribe(
            [this](bool on) { events.push_back(std::string("passed ") + (on ? "on" : "off")); });
        overlay->passedPerfectViewEvent.Subscribe(
            [this](bool on) { events.push_back(std::string("perfect ") + (on ? "on" : "off")); });
        node->AddComponent<GameComponents::PerfectViewController>(perfectEvent, *overlay);
        // Only ownership moves here. The node itself stays where it is, so the raw pointers taken
        // above remain valid.
        Attach(std::move(node));
    }
};

TEST_F(OverlayTest, CreatedHidingBoth) {
    EXPECT_EQ(events, (std::vector<std::string>{"passed off", "perfect off"}));
}

// With 1.0 s in all, the first half fades in and the second fades out. The checks fall at 0.25 s
// (half of the 0.8 peak), 0.51 s (full), 0.76 s (about half again) and 1.06 s, past the end.
TEST_F(OverlayTest, PerfectFadesInAndOutOverItsTime) {
    events.clear();
    perfectEvent.InvokeWinPerfect();  // 1.0 s by default
    EXPECT_TRUE(overlay->isWinPerfect());
    EXPECT_EQ(events, (std::vector<std::string>{"passed off", "perfect on"}));
    // Qualified because ::testing::Test has a Run of its own, which makes the bare name ambiguous.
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

// Half of 1.2 s is 0.6 s, where the passed picture reaches its peak of 0.95. After the restart
// with 0.5 s, 0.125 s is half of the new fade in, and 0.125 + 0.45 = 0.575 s lies past its end.
TEST_F(OverlayTest, PassedUsesItsOwnTimeAndASecondCallRestartsFromZero) {
    events.clear();
    perfectEvent.InvokeWin();  // 1.2 s
    EXPECT_FALSE(overlay->isWinPerfect());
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
    // Three pairs: the first show, the restart and the end. The interrupted run adds no "passed
    // off" of its own.
    EXPECT_EQ(events, (std::vector<std::string>{"passed on", "perfect off", "passed on", "perfect off",
                                                "passed off", "perfect off"}));
}

TEST_F(OverlayTest, DisabledControllerIgnoresTheEvent) {
    overlay->GetNode().GetComponent<GameComponents::PerfectViewController>()->SetEnabled(false);
    // Cleared after disabling, so only what the invoke raises can count.
    events.clear();
    perfectEvent.InvokeWinPerfect();
    EXPECT_TRUE(events.empty());
}

}  // namespace
