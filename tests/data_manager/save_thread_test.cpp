// The save thread and the saver writing on it while the main thread goes on changing the data.
// These start threads: they are labelled "threaded" for the thread-sanitizer run.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/log.h"
#include "data_manager/coalescing_saver.h"
#include "data_manager/json_data_storage.h"
#include "data_manager/save_thread.h"
#include "temp_folder.h"

using namespace Packs;

namespace {

TEST(SaveThread, RunsJobsInOrderAndWaitsUntilAllRan) {
    std::vector<int> ran;
    {
        SaveThread thread;
        for (int i = 0; i < 50; ++i) thread.Post([&ran, i] { ran.push_back(i); });
        thread.WaitIdle();
        ASSERT_EQ(ran.size(), 50u);
        for (int i = 0; i < 50; ++i) EXPECT_EQ(ran[i], i);
        // Jobs still queued when the thread goes are run, not dropped.
        for (int i = 50; i < 60; ++i) thread.Post([&ran, i] { ran.push_back(i); });
    }
    EXPECT_EQ(ran.size(), 60u);
}

TEST(SaveThread, TheSaverWritesWhileTheStoresKeepChangingTheirMaps) {
    LogCapture quiet;
    PackTests::TempFolder folder;
    JsonDataStorage storage(folder.Path(), "game.json");
    SaveThread thread;
    CoalescingSaver saver(thread, {0.5, 30.0});
    saver.Add(storage);

    // A frame every 0.1 s: each wins a level, as the results store does, in place.
    auto scores = storage.GetCollection<StringIntMap>("ScoreDictionary");
    constexpr int kWins = 300;
    for (int i = 0; i < kWins; ++i) {
        (*scores)["level-" + std::to_string(i)] = 1 + i % 2;
        storage.SetData("ScoreDictionary", scores);
        storage.SetData("WinCount", std::int32_t{i + 1});
        saver.Tick(i * 0.1);
    }
    EXPECT_TRUE(saver.Flush());
    EXPECT_FALSE(storage.HasChanges());

    JsonDataStorage reread(folder.Path(), "game.json");
    EXPECT_EQ(reread.GetData<std::int32_t>("WinCount", 0), kWins);
    EXPECT_EQ(reread.GetCollection<StringIntMap>("ScoreDictionary")->size(), static_cast<std::size_t>(kWins));
}

}  // namespace
