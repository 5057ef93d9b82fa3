/*
 * Checks the order in which packs are loaded ahead of play. The preload helper runs two chains
 * side by side, one through the free packs and one through the daily, weekly and time-trial packs,
 * each with one pack loading at a time. The loader answers nothing by itself: a test reads the
 * open requests with OpenPaths, answers them with Step and then looks at what was asked next. The
 * last test covers the task that requests all packs of a mode together.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "modes_fixture.h"
#include "progress/load_levels_packs_task.h"
#include "progress/preload_level_helper.h"

using namespace GameComponents;

namespace {

class PreloadTest : public ::testing::Test {
  protected:
    // The references are bound to what packs.Add returns, so packs must be declared before them.
    // PackSet holds its packs by pointer, so they stay valid as more are added.
    PreloadTest()
        : free1(packs.Add(101, "f1", {{0, 5, 1}})),
          free2(packs.Add(102, "f2", {{0, 5, 1}})),
          free3(packs.Add(103, "f3", {{0, 5, 1}})),
          daily1(packs.Add(201, "d1", {{0, 6, 1}})),
          daily2(packs.Add(202, "d2", {{0, 6, 1}})),
          weekly(packs.Add(211, "w1", {{0, 7, 1}})),
          time(packs.Add(301, "t1", {{0, 5, 1}})) {
        PackGroup a, b;
        a.packs = {&free1, &free2};
        b.packs = {&free3};
        freePacks.groups = {a, b};
    }
    std::vector<std::string> OpenPaths() const {
        std::vector<std::string> out;
        // Loads are answered in the order they were asked, so the requests from completed onwards
        // are the open ones.
        for (std::size_t i = packs.loader.completed; i < packs.loader.requests.size(); ++i)
            out.push_back(packs.loader.requests[i].path);
        // The two chains run side by side; which one asks first depends on the parse threads.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Answers the open loads and lets the packs hand back their levels.
    void Step() {
        // Fixed before answering, so a load that starts meanwhile stays open for the next Step and
        // each Step moves a chain by one pack.
        const std::size_t open = packs.loader.requests.size();
        std::vector<LevelDataObject*> answered;
        while (packs.loader.completed < open) {
            const std::string path = packs.loader.requests[packs.loader.completed].path;
            std::string text;
            for (const auto& [p, t] : packs.texts)
                if (p == path) text = t;
            for (const auto& p : packs.packs)
                if (p->addressableTextAsset() == path) answered.push_back(p.get());
            packs.loader.Complete(text.c_str());
        }
        // The next pack of a chain starts loading during the hand-back; only the answered ones
        // are waited for.
        ASSERT_TRUE(TestPacks::DrainUntil(packs.dispatcher, [&] {
            for (auto* p : answered)
                if (!p->IsDataAvailable()) return false;
            return true;
        }));
    }

    ModesTests::PackSet packs;
    ModesTests::Results results;
    LevelDataObject &free1, &free2, &free3, &daily1, &daily2, &weekly, &time;
    PackDataObject freePacks;
};

TEST_F(PreloadTest, TwoChainsOnePackAtATime) {
    results.scores.SetIsCompletedPack(102, true);
    PreloadLevelHelper helper({&results.scores, &freePacks, {&daily1, &daily2}, {&weekly}, {&time}});
    helper.Start();
    ASSERT_EQ(helper.freePackNotComplete().size(), 2u) << "the complete pack is left out";
    EXPECT_EQ(OpenPaths(), (std::vector<std::string>{"d1.json", "f1.json"}));
    Step();
    // With f2 left out, the free chain goes from f1 in the first group straight to f3 in the
    // second.
    EXPECT_EQ(OpenPaths(), (std::vector<std::string>{"d2.json", "f3.json"}));
    Step();
    EXPECT_EQ(OpenPaths(), (std::vector<std::string>{"w1.json"})) << "the free chain has ended";
    // The index has moved past both packs that were to be loaded.
    EXPECT_EQ(helper.indexFreePackLoad, 2);
    Step();
    EXPECT_EQ(OpenPaths(), (std::vector<std::string>{"t1.json"}));
    EXPECT_FALSE(helper.Finished());
    Step();
    EXPECT_TRUE(helper.Finished());
    for (auto* p : {&free1, &free3, &daily1, &daily2, &weekly, &time}) EXPECT_TRUE(p->IsDataAvailable());
    EXPECT_FALSE(free2.IsDataAvailable());
}

TEST_F(PreloadTest, EmptyStagesAndLoadedPacksPassStraightOn) {
    // A null free pack object and empty daily and time stages are passed over, which leaves w1 as
    // the only request.
    PreloadLevelHelper helper({&results.scores, nullptr, {}, {&weekly}, {}});
    helper.Start();
    EXPECT_EQ(OpenPaths(), (std::vector<std::string>{"w1.json"}));
    Step();
    EXPECT_TRUE(helper.Finished());

    // The first helper left the weekly pack parsed, so this one asks for nothing and finishes
    // inside Start.
    PreloadLevelHelper again({&results.scores, nullptr, {}, {&weekly}, {}});
    again.Start();
    EXPECT_TRUE(again.Finished()) << "an already parsed pack reports at once";
    EXPECT_TRUE(OpenPaths().empty());
}

TEST_F(PreloadTest, LoadAllPacksOfAModeAtOnce) {
    LoadLevelsPacksTask task({{&daily1, &daily2}, {&weekly}, {&time}});
    task.LoadDailyPuzzleTask();
    // Unlike the chains, both packs are requested before either is answered.
    EXPECT_EQ(OpenPaths(), (std::vector<std::string>{"d1.json", "d2.json"}));
    task.LoadWeeklyPuzzleTask();
    EXPECT_EQ(OpenPaths(), (std::vector<std::string>{"d1.json", "d2.json", "w1.json"}));
    Step();
    EXPECT_TRUE(daily2.IsDataAvailable());
}

}  // namespace
