/*
 * Checks how a PackGroup joins the completion of several packs into one report, and how board
 * sizes map to difficulty words. Packs3 puts three packs on one hand-completed loader and one
 * dispatcher, so a test decides which pack finishes when. The group is asked first, then loads are
 * completed in request order, and draining delivers the reports.
 */
#include "level_data/pack_group.h"

#include <gtest/gtest.h>

#include <memory>

#include "level_data/difficult_helper.h"
#include "level_data/pack_data_object.h"
#include "pack_test_support.h"

using namespace GameComponents;
using TestPacks::DrainUntil;

namespace {
constexpr const char* kLevels = R"([{"id": "x"}])";

// The packs are declared last, so they are destroyed before the dispatcher and loader.
struct Packs3 {
    Packs::MainThreadDispatcher dispatcher;
    TestPacks::ManualTextLoader loader;
    std::vector<std::unique_ptr<LevelDataObject>> packs;
    Packs3() {
        for (int i = 0; i < 3; ++i)
            packs.push_back(
                std::make_unique<LevelDataObject>(i, GameComponents::TextAsset::FromText("p", "x|0"),
                                                  "p" + std::to_string(i) + ".json", dispatcher, loader));
    }
};
}  // namespace

// The loads are queued as p1, p0, p2, because pack 1 is asked first. The first two completions
// therefore serve packs 1 and 0, and the failing text goes to pack 2.
TEST(PackGroupTest, ReportsOnceEveryPackHasReported) {
    Packs3 f;
    PackGroup group;
    for (auto& p : f.packs) group.packs.push_back(p.get());
    f.packs[1]->WaitGetLevelsCompleted(nullptr);  // pack 1 starts loading before the group asks
    int reports = 0;
    group.WaitGetLevelsCompleted([&] { ++reports; });
    ASSERT_EQ(f.loader.requests.size(), 3u);  // one load per pack; pack 1's is shared
    EXPECT_EQ(f.loader.requests[0].path, "p1.json");

    f.loader.Complete(kLevels);
    f.loader.Complete(kLevels);
    ASSERT_TRUE(DrainUntil(f.dispatcher, [&] { return !f.packs[0]->isCalculatingDataLevels(); }));
    ASSERT_TRUE(DrainUntil(f.dispatcher, [&] { return !f.packs[1]->isCalculatingDataLevels(); }));
    // Two of three packs have answered, which is not enough for a report.
    EXPECT_EQ(reports, 0);
    f.loader.Complete("not json");  // a failed pack still reports
    ASSERT_TRUE(DrainUntil(f.dispatcher, [&] { return reports > 0; }));
    EXPECT_EQ(reports, 1);

    // All parsed but the failed one: asking again waits only for that one to be retried.
    group.WaitGetLevelsCompleted([&] { ++reports; });
    // Pack 2 has its text but no levels, so it is parsed again. No load has to be completed, but a
    // frame must run before the report.
    EXPECT_EQ(reports, 1);
    ASSERT_TRUE(DrainUntil(f.dispatcher, [&] { return reports == 2; }));
}

// With no pack to answer, the callback is not run, so a caller must not wait on an empty group.
TEST(PackGroupTest, EmptyGroupNeverReportsAndIdsAreUnique) {
    PackGroup empty;
    bool reported = false;
    empty.WaitGetLevelsCompleted([&] { reported = true; });
    EXPECT_FALSE(reported);
    PackGroup other;
    EXPECT_NE(empty.Id(), other.Id());

    PackDataObject list;
    // Groups created by resize also get an id of their own.
    list.groups.resize(2);
    EXPECT_EQ(list.GetPackGroups().size(), 2u);
    EXPECT_NE(list.GetPackGroups()[0].Id(), list.GetPackGroups()[1].Id());
}

TEST(DifficultHelperTest, BoardSizeToDifficulty) {
    // The pairs sit on the borders: up to 5 is Easy, 6 to 8 Medium, from 9 Hard.
    const std::pair<int, Difficult> cases[] = {{0, Difficult::Easy},   {5, Difficult::Easy},
                                               {6, Difficult::Medium}, {8, Difficult::Medium},
                                               {9, Difficult::Hard},   {15, Difficult::Hard}};
    for (const auto& [size, expected] : cases)
        EXPECT_EQ(DifficultHelper::GetDifficult(size), expected) << size;

    DifficultHelper helper;
    helper.listDifficultLocalizeData = {{Difficult::Hard, Packs::TextLocalizeData("Hard")},
                                        {Difficult::Easy, Packs::TextLocalizeData("Easy")},
                                        {Difficult::Easy, Packs::TextLocalizeData("Simple")}};
    EXPECT_EQ(helper.GetTextDifficult(4), "Easy");  // first matching entry
    EXPECT_EQ(helper.GetTextDifficult(10), "Hard");
    EXPECT_EQ(helper.GetTextDifficult(7), "");  // no Medium entry
}
