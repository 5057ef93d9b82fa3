/*
 * Checks the delayed callback: DelayTriggerEvent passes a request to the DelayTriggerController
 * listening to it, which waits in a coroutine and then calls back. One request can be pending at a
 * time; a new one, CloseTrigger or disabling the controller ends the wait. The tests move time
 * through Run, in steps chosen to stop short of a delay or to pass it.
 */
#include "screens/delay_trigger_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "screens/delay_trigger_event.h"

namespace {

using Packs::DelayTriggerController;
using Packs::DelayTriggerEvent;
using Packs::Node;
using ScreensTest::EngineFixture;

struct TriggerScene : EngineFixture {
    DelayTriggerEvent triggers;
    DelayTriggerController* controller = nullptr;
    std::vector<std::string> calls;

    TriggerScene() {
        auto node = std::make_unique<Node>("Triggers");
        controller = &node->AddComponent<DelayTriggerController>(&triggers);
        Attach(std::move(node));
    }
    DelayTriggerEvent::Callback Call(std::string name) {
        // The name is copied into the callback, as the parameter is gone when it fires; this is
        // captured too, so the scene must outlive it.
        return [this, name] { calls.push_back(name); };
    }
};

TEST(DelayTriggerControllerTest, CallsBackAfterTheDelayOnce) {
    TriggerScene s;
    s.triggers.DelayTrigger(0.3f, s.Call("a"));
    s.Run(0.25);
    EXPECT_TRUE(s.calls.empty());
    // 0.25 + 0.1 = 0.35 s passes the delay of 0.3.
    s.Run(0.1);
    EXPECT_EQ(s.calls, (std::vector<std::string>{"a"}));
    s.Run(1.0);
    EXPECT_EQ(s.calls.size(), 1u);
    EXPECT_FALSE(s.controller->triggerAfterDelayCoroutine.IsRunning());
}

TEST(DelayTriggerControllerTest, NewTriggerReplacesThePendingOne) {
    TriggerScene s;
    s.triggers.DelayTrigger(0.3f, s.Call("first"));
    s.Run(0.2);
    s.triggers.DelayTrigger(0.3f, s.Call("second"));  // within the first delay
    s.Run(0.2);                                       // the first would have fired here
    EXPECT_TRUE(s.calls.empty());
    // This makes 0.35 s since the second request, whose delay counts from its own start, not from
    // the first.
    s.Run(0.15);
    EXPECT_EQ(s.calls, (std::vector<std::string>{"second"}));
    s.Run(1.0);
    EXPECT_EQ(s.calls, (std::vector<std::string>{"second"}));
}

TEST(DelayTriggerControllerTest, CloseTriggerDropsThePendingCallback) {
    TriggerScene s;
    s.triggers.DelayTrigger(0.2f, s.Call("a"));
    s.Run(0.1);
    s.triggers.CloseTrigger();
    s.Run(0.5);
    EXPECT_TRUE(s.calls.empty());
    // An empty callback is allowed and fires nothing.
    s.triggers.DelayTrigger(0.1f, nullptr);
    s.Run(0.3);
    EXPECT_TRUE(s.calls.empty());
}

TEST(DelayTriggerControllerTest, ListensOnlyWhileEnabled) {
    TriggerScene s;
    s.triggers.DelayTrigger(0.2f, s.Call("pending"));
    s.controller->SetEnabled(false);  // the pending one stops with the controller
    s.triggers.DelayTrigger(0.1f, s.Call("while disabled"));
    // Long enough for both delays, so a request made while disabled is shown to be dropped.
    s.Run(0.5);
    EXPECT_TRUE(s.calls.empty());
    s.controller->SetEnabled(true);
    s.triggers.DelayTrigger(0.1f, s.Call("enabled again"));
    s.Run(0.2);
    EXPECT_EQ(s.calls, (std::vector<std::string>{"enabled again"}));
}

}  // namespace
