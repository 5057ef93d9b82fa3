/*
 * Runs two mode components on nodes of a test engine, stepping frames by hand to check what each
 * does per frame: the time trial's countdown, including a pause of the engine, and the daily hint
 * offer.
 */
#include <gtest/gtest.h>

#include "core/manual_calendar_clock.h"
#include "data_manager/memory_data_storage.h"
#include "data_manager/saved_data_int_object.h"
#include "engine_fixture.h"
#include "features/modes/components/auto_add_hint_daily_component.h"
#include "features/modes/components/time_mode_process_component.h"
#include "int_prefs_fixture.h"
#include "progress/timer_object.h"

using namespace GameComponents;

namespace {

class ModesComponentsTest : public Packs::testing::EngineFixture {};

TEST_F(ModesComponentsTest, TimeTrialCountsFramesAndStopsInTheBackground) {
    TimerObject timer;
    Packs::PlayMode mode = Packs::PlayMode::TimeTrial;
    TimeModeProcess process({&timer, [&] { return mode; }, nullptr, nullptr});
    auto& node = Root().CreateChild("time");
    node.AddComponent<TimeModeProcessComponent>(process);
    timer.SetMaxTime(30);
    timer.StartUpdate();
    Frames(10);  // 0.1 s each
    // Ten frames of 0.1 s take 1 s off 30; the tolerance allows for rounding in the summed floats.
    EXPECT_NEAR(timer.CurrentTime(), 29.0f, 1e-4);
    engine.SetPaused(true);
    EXPECT_TRUE(timer.Pausing());
    Frames(5);
    engine.SetPaused(false);
    EXPECT_FALSE(timer.Pausing());
    // Five of the six frames count, so 29.0 - 0.5 = 28.5; the five frames run while paused took
    // nothing.
    Frames(6);  // the first frame back is not counted
    EXPECT_NEAR(timer.CurrentTime(), 28.5f, 1e-4);
}

TEST_F(ModesComponentsTest, HintGiftRunsOneFrameAfterStart) {
    Packs::MemoryDataStorage storage;
    Packs::SavedDataIntObject hints{&storage, "HintCount", 2};
    ModesTests::MemoryIntPrefs prefs;
    prefs.SetInt("isOpenGameAtLeast2Times", 1);
    Packs::ManualCalendarClock clock;
    AutoAddHintDaily gift({&hints, &prefs, &clock});
    int offers = 0;
    // The subscription lasts as long as `sub`, so it has to stay in scope while the frames run.
    auto sub = gift.actionAddHintEvent.Scoped([&] { ++offers; });
    auto& node = Root().CreateChild("gift");
    node.AddComponent<AutoAddHintDailyComponent>(gift);
    Frames(1);
    EXPECT_EQ(offers, 0) << "waits one frame";
    Frames(3);
    // Three more frames bring exactly one offer, so it is not repeated each frame.
    EXPECT_EQ(offers, 1);
}

}  // namespace
