/*
 * Checks on which launches the daily hint offer is raised. Each simulated launch sets the hint
 * count, builds a new AutoAddHintDaily and runs it once, so what one launch knows of another comes
 * from the stored preferences. The clock is set by hand to cross midnight or go back in time.
 */
#include <gtest/gtest.h>

#include "core/manual_calendar_clock.h"
#include "data_manager/memory_data_storage.h"
#include "data_manager/saved_data_int_object.h"
#include "int_prefs_fixture.h"
#include "progress/auto_add_hint_daily.h"

using namespace GameComponents;
using Packs::DateTime;

namespace {

class HintGiftTest : public ::testing::Test {
  protected:
    // One launch of the app: a fresh component over the same stored values.
    int Launch(int hints) {
        hintCount.SetValue(hints);
        AutoAddHintDaily gift({&hintCount, &prefs, &clock});
        int offers = 0;
        auto sub = gift.actionAddHintEvent.Scoped([&] { ++offers; });
        gift.Run();
        return offers;
    }
    Packs::MemoryDataStorage storage;
    Packs::SavedDataIntObject hintCount{&storage, "HintCount", 5};
    ModesTests::MemoryIntPrefs prefs;
    Packs::ManualCalendarClock clock{DateTime::From(2024, 3, 5, 10)};
};

TEST_F(HintGiftTest, DayKeys) {
    // The key is day, month and the last two digits of the year, each padded to two digits.
    EXPECT_EQ(AutoAddHintDaily::DayKey(DateTime::From(2024, 3, 5, 23, 59)), "hint_day_050324");
    EXPECT_EQ(AutoAddHintDaily::DayKey(DateTime::From(2000, 12, 31)), "hint_day_311200");
    EXPECT_EQ(AutoAddHintDaily::DayKey(DateTime::From(1, 1, 1)), "hint_day_010101");
}

TEST_F(HintGiftTest, FromTheSecondLaunchOncePerDayBelowNineHints) {
    EXPECT_EQ(Launch(0), 0) << "first launch ever";
    EXPECT_EQ(prefs.GetInt("isOpenGameAtLeast2Times"), 1);
    EXPECT_EQ(Launch(9), 0) << "9 hints is not below the limit";
    // A launch refused for having too many hints leaves the day unmarked, so the launch with 8
    // hints still gets that day's offer.
    EXPECT_EQ(prefs.values.count("hint_day_050324"), 0u);
    EXPECT_EQ(Launch(8), 1);
    EXPECT_EQ(prefs.GetInt("hint_day_050324"), 1);
    EXPECT_EQ(Launch(2), 0) << "a third launch that day";

    clock.Set(DateTime::From(2024, 3, 5, 23, 59, 59));
    EXPECT_EQ(Launch(2), 0);
    // Days follow the calendar, not a span of 24 hours: this offer comes about 14 hours after the
    // one at 10:00.
    clock.Set(DateTime::From(2024, 3, 6, 0, 0, 1));
    EXPECT_EQ(Launch(2), 1) << "just after midnight is the new day";
    EXPECT_EQ(prefs.GetInt("hint_day_060324"), 1);

    // The clock set back to a day already offered: nothing; to a day never offered: its gift.
    clock.Set(DateTime::From(2024, 3, 5, 12));
    EXPECT_EQ(Launch(2), 0);
    // Each offered day has its own key, so an earlier date without one still counts as new.
    clock.Set(DateTime::From(2024, 2, 1, 12));
    EXPECT_EQ(Launch(2), 1);
    EXPECT_EQ(AutoAddHintDaily::kGiftHintCount, 3);
}

TEST_F(HintGiftTest, AConfiguredLimit) {
    // Setting the flag beforehand makes the first run count as a later launch.
    prefs.SetInt("isOpenGameAtLeast2Times", 1);
    hintCount.SetValue(3);
    AutoAddHintDaily::Deps deps{&hintCount, &prefs, &clock};
    deps.limitCurrentHintCount = 3;
    AutoAddHintDaily gift(deps);
    int offers = 0;
    auto sub = gift.actionAddHintEvent.Scoped([&] { ++offers; });
    gift.Run();
    EXPECT_EQ(offers, 0);
    // The count must be strictly below the limit: 3 gives nothing, 2 an offer. The same object is
    // run again, so the count is read at each run.
    hintCount.SetValue(2);
    gift.Run();
    EXPECT_EQ(offers, 1);
}

}  // namespace
