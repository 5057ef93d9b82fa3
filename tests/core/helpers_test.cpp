/*
 * Checks the small core helpers one by one: cell positions, colour text, calendar arithmetic, the
 * queue of main-thread actions and the frame clock. The position, colour and date tests are plain
 * input and output, with emphasis on values at or past the edge of a range. The dispatcher tests
 * post actions from a worker thread or from inside a running action, then drain them on the test's
 * own thread. Background job tokens are counted next to that queue, and a job has to post its
 * result before it finishes, or a waiter could find the queue empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <thread>

#include "core/board_position.h"
#include "core/date_time.h"
#include "core/frame_clock.h"
#include "core/log.h"
#include "core/main_thread_dispatcher.h"
#include "core/my_color_util.h"

using namespace Packs;

TEST(BoardPositionTest, SameCellToleranceIsInclusiveAtTwoHundredths) {
    EXPECT_TRUE(IsSamePosition({1, -2}, {1.0f, -2.0f}));
    EXPECT_TRUE(IsSamePosition({0, 0}, {0.019f, 0}));
    EXPECT_FALSE(IsSamePosition({0, 0}, {0.021f, 0}));
    // Each axis is within 0.02, but the distance is 0.015 times the square root of 2, about
    // 0.0212, which is outside it.
    EXPECT_FALSE(IsSamePosition({0, 0}, {0.015f, 0.015f}));  // distance, not per axis
}

TEST(BoardPositionTest, CellCentres) {
    // Rows run downwards, so row 2 has a y of -2.
    EXPECT_EQ(SquareCellCentre(3, 2), Vector2(3, -2));
    EXPECT_FLOAT_EQ(HexCellCentre(1, 0).x, 0.725f);
    EXPECT_FLOAT_EQ(HexCellCentre(1, 0).y, 0.433f);
    // The numbers fit a row step of 0.866: two rows down give -1.732, while cell (1, 0) above sits
    // half a step, 0.433, higher than cell (0, 0).
    EXPECT_FLOAT_EQ(HexCellCentre(2, 2).y, -1.732f);
}

TEST(ColorUtilTest, ToRGBHexClampsAndTruncates) {
    EXPECT_EQ(MyColorUtil::ToRGBHex(Color(1, 0, 0)), "#FF0000");
    EXPECT_EQ(MyColorUtil::ToRGBHex(Color(2, -1, 0.5f)), "#FF007F");  // 127.5 truncates to 127
    EXPECT_EQ(MyColorUtil::ToRGBHex(Color::FromHex(0x12AB34)), "#12AB34");
    // Storage files may hold NaN channels: they read as 0 rather than an undefined conversion.
    EXPECT_EQ(MyColorUtil::ToRGBHex(Color(std::numeric_limits<float>::quiet_NaN(), 0.5f, 1)), "#007FFF");
    auto parsed = MyColorUtil::FromRGBHex("#12AB3480");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(MyColorUtil::ToRGBHex(*parsed), "#12AB34");
    // Alpha is checked apart because ToRGBHex writes only the three colour channels.
    EXPECT_NEAR(parsed->a, 128 / 255.0f, 1e-6);
    EXPECT_FALSE(MyColorUtil::FromRGBHex("#12AB3").has_value());
    EXPECT_FALSE(MyColorUtil::FromRGBHex("#GGAB34").has_value());
}

TEST(DateTimeTest, DayIndexAndFields) {
    DateTime d = DateTime::From(2024, 1, 1, 13, 45, 7);
    // Days are counted from 0 at 1 January of year 1. 738885 is 7 times 105555 with nothing left
    // over, so this date falls on the same weekday as day 0, a Monday.
    EXPECT_EQ(d.DayIndex(), 738885);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 1);
    EXPECT_EQ(d.Day(), 1);
    EXPECT_EQ(d.Hour(), 13);
    EXPECT_EQ(d.Minute(), 45);
    EXPECT_EQ(d.Second(), 7);
    EXPECT_EQ(d.WeekDay(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime::From(1, 1, 1).DayIndex(), 0);
    // A month outside 1 to 12 carries into the year: month 13 is January of the next year and
    // month 0 is December of the one before.
    EXPECT_EQ(DateTime::From(2024, 13, 1), DateTime::From(2025, 1, 1));
    EXPECT_EQ(DateTime::From(2024, 0, 1), DateTime::From(2023, 12, 1));
    // Stored dates may hold any int in any field: the fields add up without overflowing an int.
    const int kMax = std::numeric_limits<int>::max();
    // Held in 64 bits so that the products in the expected values do not overflow either.
    const std::int64_t big = kMax;
    EXPECT_EQ(DateTime::From(2024, 1, 1, 0, kMax), DateTime::From(2024, 1, 1).AddSeconds(big * 60));
    EXPECT_EQ(DateTime::From(2024, 1, 1, kMax, kMax, kMax),
              DateTime::From(2024, 1, 1).AddSeconds(big * 3600 + big * 60 + big));
    // Day 1 is an offset of 0, so day d is an offset of d - 1. The smallest int is -big - 1, which
    // makes the offset -big - 2.
    EXPECT_EQ(DateTime::From(2024, 1, std::numeric_limits<int>::min()),
              DateTime::From(2024, 1, 1).AddDays(-big - 2));
    DateTime parsed;
    ASSERT_TRUE(DateTime::TryParseIso(d.ToIsoString(), parsed));
    EXPECT_EQ(parsed, d);
    // Parsing is stricter than From: 31 April is refused and not carried over to 1 May.
    EXPECT_FALSE(DateTime::TryParseIso("2024-04-31", parsed));
    EXPECT_FALSE(DateTime::TryParseIso("yesterday", parsed));
}

TEST(MainThreadDispatcherTest, DrainsPostedActionsInOrderOnce) {
    MainThreadDispatcher dispatcher;
    std::vector<int> ran;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) dispatcher.Enqueue([&ran, i] { ran.push_back(i); });
    });
    // Joining first fixes the order, so the action posted below is the fourth. The worker only
    // posts; the vector is changed by Drain on this thread and needs no lock.
    worker.join();
    dispatcher.Enqueue([&] { dispatcher.Enqueue([&] { ran.push_back(99); }); });
    EXPECT_EQ(dispatcher.Drain(), 4u);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(dispatcher.Drain(), 1u);  // posted while draining: next frame
    EXPECT_EQ(ran.back(), 99);
    EXPECT_EQ(dispatcher.Drain(), 0u);
}

TEST(FrameClockTest, ScaledAndRealTime) {
    FrameClock clock;
    clock.Advance(0.5);
    clock.SetTimeScale(0);
    clock.Advance(0.25);
    // The half second before the scale became 0 stays. The later 0.25 s reaches only the real
    // time, giving 0.75, though the frame still counts.
    EXPECT_DOUBLE_EQ(clock.time(), 0.5);
    EXPECT_DOUBLE_EQ(clock.realtimeSinceStartup(), 0.75);
    EXPECT_DOUBLE_EQ(clock.deltaTime(), 0);
    EXPECT_DOUBLE_EQ(clock.unscaledDeltaTime(), 0.25);
    EXPECT_EQ(clock.frameCount(), 2u);
}

TEST(MainThreadDispatcherTest, WaitingForBackgroundJobsSeesTheirResultsQueued) {
    MainThreadDispatcher dispatcher;
    std::atomic<bool> release{false};
    std::vector<int> ran;
    // The job is started while the capture is set up, on this thread, so the count below is
    // already 1 even if the worker has not run yet. The lambda is mutable because Finish changes
    // the captured token.
    std::thread worker([&dispatcher, &ran, &release, job = dispatcher.StartBackgroundJob()]() mutable {
        while (!release.load()) std::this_thread::yield();
        dispatcher.Enqueue([&ran] { ran.push_back(7); });
        job.Finish();
    });
    EXPECT_EQ(dispatcher.RunningBackgroundJobs(), 1u);
    EXPECT_EQ(dispatcher.Drain(), 0u);  // nothing posted yet
    release = true;
    dispatcher.WaitForBackgroundJobs();
    EXPECT_EQ(dispatcher.RunningBackgroundJobs(), 0u);
    EXPECT_EQ(dispatcher.Pending(), 1u);  // the result is always queued before the job ends
    EXPECT_EQ(dispatcher.Drain(), 1u);
    EXPECT_EQ(ran, std::vector<int>{7});
    worker.join();
}

TEST(MainThreadDispatcherTest, BackgroundJobTokensCountOnceWhenMovedOrDropped) {
    MainThreadDispatcher dispatcher;
    {
        BackgroundJob a = dispatcher.StartBackgroundJob();
        BackgroundJob b = std::move(a);
        EXPECT_EQ(dispatcher.RunningBackgroundJobs(), 1u);
        a.Finish();  // moved from: counts nothing
        EXPECT_EQ(dispatcher.RunningBackgroundJobs(), 1u);
        BackgroundJob c = dispatcher.StartBackgroundJob();
        EXPECT_EQ(dispatcher.RunningBackgroundJobs(), 2u);
        c = std::move(b);  // c's own job ends, b's goes on in c
        EXPECT_EQ(dispatcher.RunningBackgroundJobs(), 1u);
    }
    // Leaving the scope destroys c, which still held the job that began in a; its destructor ends
    // that job without a call to Finish.
    EXPECT_EQ(dispatcher.RunningBackgroundJobs(), 0u);
    dispatcher.WaitForBackgroundJobs();  // returns at once
}
