/*
 * Checks that the play-mode rules fit the real game session. The time-trial case drives the
 * session through its adapter and reads the effect back from the session. The streak case hands a
 * streak process to the session, which takes it by pointer.
 */
#include <gtest/gtest.h>

#include "core/manual_calendar_clock.h"
#include "game_view/game_view_instance.h"
#include "modes_fixture.h"
#include "progress/day_index_object.h"
#include "progress/i_time_trial_session.h"
#include "progress/streak_level_process.h"

using namespace GameComponents;

namespace {

// The play-mode rules plug into the game session itself.
TEST(SessionPorts, TimeTrialSessionOverTheGameSession) {
    GameViewInstance session;
    // Gives the session a board with one group first, so the empty dictionary checked at the end
    // is not merely its starting state.
    ASSERT_TRUE(session.ChooseBoard(nullptr, {{0, {LevelData()}}}, 0));
    TimeTrialSessionOver<GameViewInstance> port(session);
    port.SetTimeTrialMode();
    LevelData a;
    a.id = "a";
    port.SetGroupLevels({a});
    port.OpenLevel(a);  // no board controller registered: nothing happens
    EXPECT_EQ(session.CurrentPlayMode(), Packs::PlayMode::TimeTrial);
    ASSERT_EQ(session.CurrentGroupLevel().size(), 1u);
    EXPECT_EQ(session.CurrentGroupLevel()[0].id, "a");
    EXPECT_TRUE(session.DictBoardInGroupLevels().empty());
}

TEST(SessionPorts, StreakIsTheSessionsStreak) {
    ModesTests::PackSet packs;
    packs.Add(201, "d", {{0, 6, 2}});
    ModesTests::Results results;
    Packs::ManualCalendarClock clock;
    DayIndexObject day(clock);
    Packs::SavedDataIntObject completed{&results.storage, "C", 0}, current{&results.storage, "S", 0},
        longest{&results.storage, "L", 0};
    // Nothing gathers the pack entries beforehand; asking for the current list does it on demand.
    StreakLevelProcess streak({packs.All(), 1, &results.scores, &results.storage, "DailyPuzzle", &day,
                               &completed, &current, &longest});
    GameViewInstance session;
    // The session is declared after the process it points to and is therefore destroyed before it.
    session.AttachStreaks(&streak, nullptr);
    EXPECT_EQ(streak.GetCurrentLevelsInfo().size(), 1u);
}

}  // namespace
