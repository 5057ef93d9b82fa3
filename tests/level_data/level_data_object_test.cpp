/*
 * Takes a LevelDataObject from index text to answered requests: the index is read in place, the
 * level text is loaded on first need, parsed on another thread, and handed back when the
 * dispatcher drains. The fixture tests complete loads by hand, so they can check the state between
 * request, load and hand-back; the file tests read from disk. A request needs a completed load and
 * then a drain before its callback runs, unless the levels are already parsed. kIndex and kLevels
 * describe the same four levels, which ties the expected ids, pages and counts together.
 */
#include "level_data/level_data_object.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include <unistd.h>

#include "core/log.h"
#include "level_data/async_text_asset_loader.h"
#include "pack_test_support.h"

using namespace GameComponents;
using Packs::LogCapture;
using Packs::LogLevel;
using TestPacks::DrainUntil;

namespace {
// Entries are split by commas and fields by bars. The second field matches idP in kLevels (b1 and
// b3 on page 2, b2 on 1, b4 on 3), and the trailing comma adds no fifth entry.
constexpr const char* kIndex = "b1|2|0,b2|1|0,b3|2|0,b4|3|0,";
// The raw string starts with a line break, which gives the trimming check something to remove.
// Only b1 has a size and cells; the parser accepts the others without them.
constexpr const char* kLevels = R"(
  [{"id": "b1", "idP": 2, "row": 1, "col": 2, "cls": [{"id": 0}, {"id": 1}]},
   {"id": "b2", "idP": 1},
   {"id": "b3", "idP": 2},
   {"id": "b4", "idP": 3}]
)";

// Packs are locals of the test bodies, so they are destroyed before the dispatcher and loader they
// use.
class LevelDataObjectTest : public ::testing::Test {
  protected:
    // Packs made in one test share the loader, so loader.requests counts the loads of all of them
    // together.
    std::unique_ptr<LevelDataObject> MakePack(std::optional<Packs::TextLocalizeData> name = std::nullopt) {
        return std::make_unique<LevelDataObject>(12, GameComponents::TextAsset::FromText("basic", kIndex),
                                                 "packs/basic.json", dispatcher, loader, std::move(name));
    }
    // Completes the pending load with `text` and runs frames until the pack has answered.
    void FinishLoad(LevelDataObject& pack, const char* text) {
        // Completes the oldest open request, so one must exist. Null stands for an unreadable
        // file.
        loader.Complete(text);
        // The parse runs on its own thread, so a single drain could come too early and find
        // nothing queued. A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_TRUE(DrainUntil(dispatcher, [&] { return !pack.isCalculatingDataLevels(); }));
    }

    Packs::MainThreadDispatcher dispatcher;
    TestPacks::ManualTextLoader loader;
};
}  // namespace

// Three kinds of request join one load: index 1 is b2, the full list has 4 levels, and the plain
// waiter comes last, as it was asked last.
TEST_F(LevelDataObjectTest, RequestsDuringOneLoadAreAnsweredInOrderAfterOneParse) {
    auto pack = MakePack();
    std::vector<std::string> answers;
    pack->GetLevelData(1, [&](const LevelData* level) { answers.push_back("level " + level->id); });
    pack->GetAllLevelData(
        [&](const std::vector<LevelData>& all) { answers.push_back("all " + std::to_string(all.size())); });
    pack->WaitGetLevelsCompleted([&] { answers.push_back("done"); });
    // The flag covers the loading time too, not just the parse.
    EXPECT_TRUE(pack->isCalculatingDataLevels());
    EXPECT_TRUE(answers.empty());
    ASSERT_EQ(loader.requests.size(), 1u);
    EXPECT_EQ(loader.requests[0].path, "packs/basic.json");

    loader.Complete(kLevels);
    EXPECT_TRUE(answers.empty());  // parsed off the main thread; answered only when a frame drains
    ASSERT_TRUE(DrainUntil(dispatcher, [&] { return !pack->isCalculatingDataLevels(); }));
    EXPECT_EQ(answers, (std::vector<std::string>{"level b2", "all 4", "done"}));
    EXPECT_EQ(pack->waiterCount(), 0u);
    EXPECT_TRUE(pack->IsDataAvailable());
    EXPECT_EQ(pack->dataLevelText().front(), '[');  // trimmed
    // kLevels holds no pack id; the 12 comes from the constructor.
    EXPECT_EQ(pack->cachedAllLevelData().at(0).packId, 12);

    // Parsed: later requests answer at once, without another load.
    int index = -2;
    // -1 would mean an unknown level, so the start value -2 shows whether the callback ran.
    pack->IndexOfLevelData(pack->cachedAllLevelData().at(2), [&](int i) { index = i; });
    EXPECT_EQ(index, 2);
    EXPECT_EQ(loader.requests.size(), 1u);
}

// With four levels the valid range is 0 to 3: -3 becomes 0 and gives b1, 99 becomes 3 and gives
// b4.
TEST_F(LevelDataObjectTest, LevelIndexIsClamped) {
    auto pack = MakePack();
    // A null callback is accepted and still starts the load.
    pack->WaitGetLevelsCompleted(nullptr);
    FinishLoad(*pack, kLevels);
    const std::pair<int, const char*> cases[] = {{-3, "b1"}, {0, "b1"}, {2, "b3"}, {3, "b4"}, {99, "b4"}};
    for (const auto& [index, id] : cases) {
        std::string got;
        // The answer must come within this call, because got is compared right after it and ends
        // with the loop pass.
        pack->GetLevelData(index, [&](const LevelData* level) { got = level ? level->id : "none"; });
        EXPECT_EQ(got, id) << index;
    }
    LevelData stranger;
    stranger.id = "nope";
    int index = 0;
    // The start value 0 is a valid position, so -1 can only come from the callback.
    pack->IndexOfLevelData(stranger, [&](int i) { index = i; });
    EXPECT_EQ(index, -1);
}

TEST_F(LevelDataObjectTest, MalformedLevelTextGivesAnEmptyListAndStillRunsTheWaiters) {
    LogCapture log;
    auto pack = MakePack();
    // Neither start value is a possible answer here, so a callback that did not run would show up.
    std::size_t count = 99;
    std::string level = "not answered";
    pack->GetAllLevelData([&](const std::vector<LevelData>& all) { count = all.size(); });
    pack->GetLevelData(0, [&](const LevelData* l) { level = l ? l->id : "none"; });
    // This is well-formed JSON; the fraction in iLC makes the parser refuse it, and one bad value
    // empties the whole list. With no levels there is nothing to clamp to, so GetLevelData answers
    // null.
    FinishLoad(*pack, "[{\"id\": \"a\", \"iLC\": [1.5]}]");
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(level, "none");
    EXPECT_FALSE(pack->IsDataAvailable());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot parse level text packs/basic.json"));

    // The next request parses the kept text again without reloading it.
    bool answered = false;
    pack->WaitGetLevelsCompleted([&] { answered = true; });
    // After a failed parse the answer is not immediate: a new parse runs first, and it fails on
    // the same text.
    ASSERT_TRUE(DrainUntil(dispatcher, [&] { return answered; }));
    EXPECT_EQ(loader.requests.size(), 1u);
    EXPECT_FALSE(pack->IsDataAvailable());
}

TEST_F(LevelDataObjectTest, UnreadableLevelTextIsHandledLikeAParseFailure) {
    LogCapture log;
    auto pack = MakePack();
    int runs = 0;
    pack->WaitGetLevelsCompleted([&] { ++runs; });
    // Adds 1 for an empty group list and 100 otherwise, so a total of 2 means both callbacks ran
    // and the groups were empty.
    pack->GetGroupLevelData([&](const LevelGroups& groups) { runs += groups.empty() ? 1 : 100; });
    FinishLoad(*pack, nullptr);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot load level text packs/basic.json"));
    EXPECT_TRUE(pack->cachedAllLevelData().empty());

    // Nothing was loaded, so the next request tries the asset again.
    pack->WaitGetLevelsCompleted([&] { ++runs; });
    // Finished requests stay in the vector, so 2 is the total of both tries, and the second one is
    // still open.
    ASSERT_EQ(loader.requests.size(), 2u);
    FinishLoad(*pack, kLevels);
    // 2 + 1: the waiters of the failed load are not run again by the good one.
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(pack->IsDataAvailable());
}

// Pages keep the order in which they first appear (2, 1, 3) and are not sorted. b3 joins b1 in the
// page 2 group although b2 stands between them.
TEST_F(LevelDataObjectTest, GroupsFollowTheFirstOccurrenceOfEachPage) {
    auto pack = MakePack();
    std::vector<std::pair<int, std::vector<std::string>>> seen;
    // The ids are copied inside the callback, because the groups hold pointers into the pack's
    // level list.
    pack->GetGroupLevelData([&](const LevelGroups& groups) {
        for (const auto& group : groups) {
            std::vector<std::string> ids;
            for (const auto* level : group.levels) ids.push_back(level->id);
            seen.emplace_back(group.idPage, ids);
        }
    });
    FinishLoad(*pack, kLevels);
    using Seen = decltype(seen);
    EXPECT_EQ(seen, (Seen{{2, {"b1", "b3"}}, {1, {"b2"}}, {3, {"b4"}}}));

    Seen infos;
    // The grouped infos must give the same pages and ids, in the same order, as the grouped
    // levels.
    for (const auto& group : pack->CachedGroupLevelInfo()) {
        std::vector<std::string> ids;
        for (const auto& info : group.infos) ids.push_back(info.id);
        infos.emplace_back(group.idPage, ids);
    }
    EXPECT_EQ(infos, seen);
}

// Without a display name NamePack falls back to the name of the index asset, while GetPackName
// stays empty.
TEST_F(LevelDataObjectTest, IndexAndNames) {
    auto plain = MakePack();
    EXPECT_EQ(plain->IdPackString(), "basic");
    EXPECT_EQ(plain->NamePack(), "basic");
    EXPECT_EQ(plain->GetPackName(), "");
    EXPECT_EQ(plain->IdPack(), 12);
    ASSERT_EQ(plain->AllLevelInfoData().size(), 4u);
    EXPECT_EQ(plain->AllLevelInfoData()[3].id, "b4");
    EXPECT_FALSE(plain->IsDataAvailableInfo());  // the index alone does not make the levels available
    EXPECT_TRUE(loader.requests.empty());        // nor does it load the level text

    auto named = MakePack(Packs::TextLocalizeData("Starter"));
    EXPECT_EQ(named->NamePack(), "Starter");
    EXPECT_EQ(named->GetPackName(), "Starter");
    EXPECT_EQ(named->GetLevelName(LevelData{}), "");
}

TEST_F(LevelDataObjectTest, ForcedParseReplacesTheLevels) {
    auto pack = MakePack();
    // Starts the load without adding a waiter, so completion is visible only through the flag and
    // the data.
    pack->ForceGetCalculateAllLevelInfo();
    EXPECT_EQ(pack->waiterCount(), 0u);
    FinishLoad(*pack, kLevels);
    ASSERT_TRUE(pack->IsDataAvailable());
    // Asking for groups now has them built over the first list. Groups kept past the second parse
    // would then point into the replaced levels, which the address comparison at the end would
    // show.
    std::size_t groups = 0;
    pack->GetGroupLevelData([&](const LevelGroups& g) { groups = g.size(); });
    EXPECT_EQ(groups, 3u);

    pack->ForceGetCalculateAllLevelInfo();  // parses the kept text again
    EXPECT_TRUE(pack->isCalculatingDataLevels());
    ASSERT_TRUE(DrainUntil(dispatcher, [&] { return !pack->isCalculatingDataLevels(); }));
    EXPECT_EQ(loader.requests.size(), 1u);
    pack->GetGroupLevelData([&](const LevelGroups& g) {
        ASSERT_EQ(g.size(), 3u);
        EXPECT_EQ(g[0].levels[0], &pack->cachedAllLevelData()[0]);  // regrouped over the new list
    });
}

TEST_F(LevelDataObjectTest, HandBackAfterThePackIsGoneIsDropped) {
    auto pack = MakePack();
    bool ran = false;
    pack->WaitGetLevelsCompleted([&] { ran = true; });
    loader.Complete(kLevels);  // the parse thread starts
    pack.reset();              // waits for it; its hand-back stays queued
    // Runs the queued hand-back after its pack is destroyed; it must notice this and leave the
    // waiter alone.
    dispatcher.Drain();
    EXPECT_FALSE(ran);

    // A load completing after its pack is gone does nothing either.
    auto other = MakePack();
    other->WaitGetLevelsCompleted([&] { ran = true; });
    other.reset();
    // The first request counts as completed, so this reaches the second pack's callback, which the
    // loader still holds.
    loader.Complete(kLevels);
    dispatcher.Drain();
    EXPECT_FALSE(ran);
}

TEST(LevelDataObjectFilesTest, LoadsTheFixturePackThroughTheAsyncLoader) {
    Packs::MainThreadDispatcher dispatcher;
    GameComponents::AsyncTextAssetLoader loader(dispatcher);
    // Declared after the dispatcher and loader, so it is destroyed before them.
    LevelDataObject pack(
        900, GameComponents::TextAsset::FromFile("fixture", TestPacks::FixturePath("fixture.txt")),
        TestPacks::FixturePath("fixture.json"), dispatcher, loader);
    std::vector<std::string> ids;
    bool answered = false;
    pack.GetAllLevelData([&](const std::vector<LevelData>& all) {
        for (const auto& level : all) ids.push_back(level.id);
        answered = true;
    });
    EXPECT_FALSE(answered);  // never answered before a frame runs
    ASSERT_TRUE(DrainUntil(dispatcher, [&] { return answered; }));
    // Must hold before the loop, which uses one index for both lists. Index file and level file
    // have to name the same levels in the same order.
    ASSERT_EQ(ids.size(), pack.AllLevelInfoData().size());
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], pack.AllLevelInfoData()[i].id);
    EXPECT_EQ(pack.IdPackString(), "fixture");
}

// Index and level text are separate files read at different times, so each failure logs its own
// path. The waiter is still answered.
TEST(LevelDataObjectFilesTest, MissingFilesAreLoggedWithTheirPath) {
    LogCapture log;
    Packs::MainThreadDispatcher dispatcher;
    GameComponents::AsyncTextAssetLoader loader(dispatcher);
    const std::string missing = TestPacks::FixturePath("no_such_pack.json");
    LevelDataObject pack(
        1, GameComponents::TextAsset::FromFile("none", TestPacks::FixturePath("no_such_pack.txt")), missing,
        dispatcher, loader);
    EXPECT_TRUE(pack.AllLevelInfoData().empty());
    bool answered = false;
    pack.WaitGetLevelsCompleted([&] { answered = true; });
    ASSERT_TRUE(DrainUntil(dispatcher, [&] { return answered; }));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot load level text " + missing));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no_such_pack.txt"));
}

TEST(LevelDataObjectFilesTest, UnreadableIndexIsLoggedOnceAndRetried) {
    namespace fs = std::filesystem;
    Packs::LogCapture log;
    // The process id keeps test processes running at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("pipework_index_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string index = (dir / "late.txt").string();
    Packs::MainThreadDispatcher dispatcher;
    TestPacks::ManualTextLoader loader;
    LevelDataObject pack(3, GameComponents::TextAsset::FromFile("late", index), "late.json", dispatcher,
                         loader);
    EXPECT_TRUE(pack.AllLevelInfoData().empty());
    // The second read fails as well but adds no second log entry.
    EXPECT_TRUE(pack.AllLevelInfoData().empty());
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);

    std::FILE* file = std::fopen(index.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("a|1,b|2", file);
    std::fclose(file);
    // The failed read was not kept as an empty index, so the file is found once it exists. Two
    // fields per entry are enough.
    EXPECT_EQ(pack.AllLevelInfoData().size(), 2u);
    fs::remove_all(dir);
}

TEST_F(LevelDataObjectTest, RequestsMadeInsideAWaiterAreNotLost) {
    auto pack = MakePack();
    std::vector<std::string> order;
    pack->WaitGetLevelsCompleted([&] {
        order.push_back("first");
        // Parsed by now: answered at once, before the next waiter of the same hand-back.
        pack->GetLevelData(3, [&](const LevelData* level) { order.push_back("inner " + level->id); });
    });
    pack->WaitGetLevelsCompleted([&] { order.push_back("second"); });
    FinishLoad(*pack, kLevels);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "inner b4", "second"}));

    // After a failed parse a request from inside a waiter starts the next parse and is answered by it.
    auto failing = MakePack();
    int answers = 0;
    failing->WaitGetLevelsCompleted([&] {
        ++answers;
        // The inner request is made while the first hand-back is still running its waiters; it
        // must go to the next parse and not be dropped with the finished ones.
        failing->WaitGetLevelsCompleted([&] { ++answers; });
    });
    FinishLoad(*failing, "{");
    // Waits for the count and not the flag, since the first hand-back itself starts a second
    // parse. The kept text "{" fails again, which still brings answers to 2.
    ASSERT_TRUE(DrainUntil(dispatcher, [&] { return answers == 2; }));
    EXPECT_FALSE(failing->isCalculatingDataLevels());
    EXPECT_EQ(failing->waiterCount(), 0u);
}
