/*
 * Checks how log text is built and where it goes. Format fills the slots, and a LogCapture
 * collects the finished lines with their levels for as long as it lives. Captures nest: the newest
 * takes the lines, and its end hands them back to the one before.
 */
#include "core/log.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Packs;

// Slots may repeat and come in any order. One without a matching argument, or not well formed,
// stays as written.
TEST(LogTest, FormatFillsNumberedSlots) {
    struct Case {
        const char* format;
        std::string expected;
    };
    const Case cases[] = {
        {"Update Changed: {0}=>{1}", "Update Changed: 3=>True"},
        {"{1}{0}{1}", "True3True"},
        {"no slots", "no slots"},
        {"missing {2} stays, {x} too, {} too", "missing {2} stays, {x} too, {} too"},
        {"unclosed {0", "unclosed {0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.format, 3, true), c.expected) << c.format;
}

TEST(LogTest, CaptureSeesLevelsAndRestoresPreviousSink) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Warning("Cannot Undo Because Not Enough SnapShoot!");
        Log::Error("Cannot Find Popup {0}", "WinPopup");
        Log::Info("hello {0}", 1.5);
        ASSERT_EQ(inner.Lines().size(), 3u);
        EXPECT_TRUE(inner.Contains(LogLevel::Error, "Cannot Find Popup WinPopup"));
        EXPECT_FALSE(inner.Contains(LogLevel::Info, "Cannot Find Popup"));
        EXPECT_EQ(inner.Texts(LogLevel::Info), std::vector<std::string>{"hello 1.5"});
    }
    Log::Info("after");
    // Only the line logged after the inner block arrives here; the three before went to inner
    // alone.
    EXPECT_EQ(outer.Lines().size(), 1u);
    EXPECT_TRUE(outer.Contains("after"));
}

TEST(LogTest, LinesFromOtherThreadsAreCaptured) {
    LogCapture capture;
    std::thread worker([] {
        for (int i = 0; i < 100; ++i) Log::Info("line {0}", i);
    });
    // Joined before counting, so that all 100 lines are in.
    worker.join();
    EXPECT_EQ(capture.Lines().size(), 100u);
}
