/*
 * Checks that the counter of completed packs recounts when the win count changes and writes its
 * result to a saved integer. The fixture puts three packs in one group, and the test decides when
 * each one's levels arrive by answering a manual loader. Scores are set before the win count is
 * raised, since the recount reads them at that moment. The counter's node stays inactive until a
 * test switches it on.
 */
#include <gtest/gtest.h>

#include "core/main_thread_dispatcher.h"
#include "engine_fixture.h"
#include "features/modes/count_complete_packs.h"
#include "level_data/level_data_object.h"
#include "pack_test_support.h"
#include "progress_fixture.h"

using namespace GameComponents;

namespace {

const char* kLevels = R"([{"id":"a","row":2,"col":2},{"id":"b","row":2,"col":2}])";

// Counts the refresh requests, so the test can tell that starting the counter asks each source
// exactly once.
struct Source : IPackLevelsInfoSource {
    void CalPackLevelsInfoDict() override { ++calls; }
    int calls = 0;
};

class CountTest : public Packs::testing::EngineFixture {
  protected:
    CountTest()
        : ready(1, GameComponents::TextAsset::FromText("ready", "a|1,b|1"), "ready.json", dispatcher, loader),
          pending(2, GameComponents::TextAsset::FromText("pending", "a|1,b|1"), "pending.json", dispatcher,
                  loader),
          broken(3, GameComponents::TextAsset::FromText("broken", ""), "broken.json", dispatcher, loader),
          node(Root().CreateChild("counter")),
          counter(node.AddComponent<CountCompletePacks>(
              CountCompletePacks::Deps{packs, p.scores, completed, wins, &daily, &weekly})) {
        // Switched off before any frame runs, so that Start waits until the test has prepared
        // levels and scores.
        node.SetActive(false);
        PackGroup group;
        group.packs = {&ready, &pending, &broken};
        packs.groups.push_back(std::move(group));
    }

    // Loads and parses a pack's levels (the loader answers in request order).
    void Load(LevelDataObject& pack, const char* text) {
        bool done = false;
        pack.WaitGetLevelsCompleted([&] { done = true; });
        for (std::size_t i = loader.completed; i < loader.requests.size(); ++i) {
            if (loader.requests[i].path == pack.addressableTextAsset()) {
                // The loader answers the request at index `completed`, so the wanted one is
                // swapped into that place; requests of other packs stay open for a later call.
                std::swap(loader.requests[i], loader.requests[loader.completed]);
                loader.Complete(text);
                break;
            }
        }
        ASSERT_TRUE(TestPacks::DrainUntil(dispatcher, [&] { return done; }));
    }

    PackTests::TempFolder folder;
    ProgressTests::Progress p{folder.Path()};
    // The default of -1 is no possible count, so reading 0 later proves that a count was really
    // written.
    Packs::SavedDataIntObject completed{&p.storage, "CountCompletePacks", -1};
    Packs::SavedDataIntObject wins{&p.storage, "WinCount", 0};
    Packs::MainThreadDispatcher dispatcher;
    TestPacks::ManualTextLoader loader;
    LevelDataObject ready, pending, broken;
    PackDataObject packs;
    Source daily, weekly;
    Packs::Node& node;
    CountCompletePacks& counter;
};

TEST_F(CountTest, CountsPacksWithEveryLevelWonAndRecountsOnWins) {
    Load(ready, kLevels);
    Load(broken, "not json");
    p.scores.SetLevelScore(ProgressTests::Level("a"), PassedEnum::Passed);
    node.SetActive(true);
    Frames(1);  // Start runs before the first update
    // Only "a" of the two levels is won, so the loaded pack does not count yet.
    EXPECT_EQ(completed.Value(), 0);
    EXPECT_EQ(daily.calls, 1);
    EXPECT_EQ(weekly.calls, 1);

    p.scores.SetLevelScore(ProgressTests::Level("b"), PassedEnum::PassedPerfect);
    wins.AddInt(1);
    // "ready" is complete; "pending" is still loading; "broken" has no levels and is not complete.
    EXPECT_EQ(completed.Value(), 1);

    // The pending pack shares the level ids, so it counts once loaded, at the next recount.
    Load(pending, kLevels);
    // Loading alone changes nothing; the new pack shows only after the next win.
    EXPECT_EQ(completed.Value(), 1);
    wins.AddInt(1);
    EXPECT_EQ(completed.Value(), 2);

    node.SetActive(false);
    // With the scores gone a recount would give 0, so a value that stays at 2 shows that none took
    // place.
    p.scores.ClearData();
    wins.AddInt(1);
    EXPECT_EQ(completed.Value(), 2) << "no recount while disabled";
}

}  // namespace
