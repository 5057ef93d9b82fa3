// The achievements' catalogue: four categories in order, each item with its id, kind, packs and
// title, built from the free-play groups, the modes' packs and the scene data's win-count goals.

#include "features/modes/achievement_catalog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/main_thread_dispatcher.h"
#include "pack_test_support.h"

namespace GameComponents {
namespace {

// Each text is its key's name followed by the count slot.
class KeyNamesWithCount : public Packs::ITextSource {
  public:
    // The slot is left unfilled, so the expectations show what was done with each text: a title
    // still ending in "{0}" was passed on as it came, while "AchievementWinsTitle 50" had a count
    // put in.
    std::string Text(Packs::TextKey key) const override { return std::string(key.name) + " {0}"; }
};

// Builds the catalogue's inputs. The dispatcher and the loader are declared before the packs that
// are constructed with them, so they are destroyed after the packs.
struct CatalogFixture {
    Packs::MainThreadDispatcher dispatcher;
    TestPacks::ManualTextLoader loader;
    // Held by pointer because tests keep the raw addresses from earlier Pack() calls while this
    // vector grows; the packs themselves must not move.
    std::vector<std::unique_ptr<LevelDataObject>> owned;
    KeyNamesWithCount texts;

    LevelDataObject* Pack() {
        // The count before the push is the id, so the packs get 0, 1, 2 and files "p0.json",
        // "p1.json", "p2.json" in the order they are made.
        const int id = static_cast<int>(owned.size());
        owned.push_back(std::make_unique<LevelDataObject>(id, GameComponents::TextAsset::FromText("p", "x|0"),
                                                          "p" + std::to_string(id) + ".json", dispatcher,
                                                          loader));
        return owned.back().get();
    }
    PackGroup Group(const std::string& name, std::vector<LevelDataObject*> packs) {
        PackGroup group;
        // The test's text source adds " {0}" to each key, so an expected title of plain "Classic"
        // shows that a group's name reaches the item without going through that source.
        group.groupName = Packs::TextLocalizeData(name);
        group.packs = std::move(packs);
        return group;
    }
};

struct Item {
    int id;
    AchievementType type;
    std::string title;
    // Compared by address and in order: an item must hold the very packs it was built from, not
    // equal ones.
    std::vector<LevelDataObject*> packs;
};

void ExpectItems(const AchievementCategoryStore& category, const std::vector<Item>& items,
                 const std::string& name) {
    // A differing size leaves this helper at once, which keeps the loop from indexing past the
    // shorter list. The calling test still goes on, hence the name in each message.
    ASSERT_EQ(category.achievementPacks.size(), items.size()) << name;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const AchievementPackStore& s = category.achievementPacks[i];
        EXPECT_EQ(s.id, items[i].id) << name << " " << i;
        EXPECT_EQ(s.achievementType, items[i].type) << name << " " << i;
        EXPECT_EQ(s.Title(), items[i].title) << name << " " << i;
        EXPECT_EQ(s.Packs(), items[i].packs) << name << " " << i;
    }
}

TEST(AchievementCatalog, CategoriesAndTheirItemsInOrder) {
    CatalogFixture f;
    LevelDataObject* a = f.Pack();
    LevelDataObject* b = f.Pack();
    LevelDataObject* c = f.Pack();
    const std::vector<PackGroup> groups = {f.Group("Classic", {a, b}), f.Group("Bonus", {c})};
    const std::vector<LevelDataObject*> daily = {f.Pack(), f.Pack()};
    const std::vector<LevelDataObject*> weekly = {f.Pack()};
    // A fourth time-trial pack is not shown.
    const std::vector<LevelDataObject*> trial = {f.Pack(), f.Pack(), f.Pack(), f.Pack()};
    // Ids 7 and 8 differ from the goals' positions, so a catalogue that numbered the goals itself
    // would be noticed below.
    const std::vector<WinCountAchievement> goals = {{7, 50, false, "fifty"}, {8, 10, true, "ten perfect"}};

    const std::vector<AchievementCategoryStore> categories =
        AchievementCatalog::Build(AchievementCatalog::Deps{f.texts, groups, daily, weekly, trial, goals});
    ASSERT_EQ(categories.size(), 4u);
    const char* titles[] = {"CategoryFreePlay {0}", "CategoryDailyWeekly {0}", "CategoryTimeTrial {0}",
                            "CategoryWins {0}"};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(categories[i].title, titles[i]);

    // Free-play ids count the groups from 1, and a group with several packs is still one item.
    ExpectItems(
        categories[0],
        {{1, AchievementType::FreePack, "Classic", {a, b}}, {2, AchievementType::FreePack, "Bonus", {c}}},
        "free");
    // Each of the two modes is one item holding its whole pack list, with ids starting at 101.
    ExpectItems(categories[1],
                {{101, AchievementType::DailyPuzzle, "AchievementDailyPacks {0}", daily},
                 {102, AchievementType::WeeklyPuzzle, "AchievementWeeklyPacks {0}", weekly}},
                "modes");
    // Here each pack is an item of its own, and its position picks both id and title: trial[0] is
    // 201 and short, trial[2] is 203 and long, and trial[3] appears in none.
    ExpectItems(categories[2],
                {{201, AchievementType::TimeTrial, "AchievementShortPack {0}", {trial[0]}},
                 {202, AchievementType::TimeTrial, "AchievementMediumPack {0}", {trial[1]}},
                 {203, AchievementType::TimeTrial, "AchievementLongPack {0}", {trial[2]}}},
                "time trial");
    // Goals keep the ids they came with and have no packs. The asked count fills the slot, and the
    // perfect flag picks another key: goal 8 with 10 perfect wins becomes "AchievementPerfectTitle
    // 10".
    ExpectItems(categories[3],
                {{7, AchievementType::WinCount, "AchievementWinsTitle 50", {}},
                 {8, AchievementType::WinCount, "AchievementPerfectTitle 10", {}}},
                "wins");
    const AchievementPackStore& perfect = categories[3].achievementPacks[1];
    EXPECT_EQ(perfect.winCountAsk, 10);
    EXPECT_TRUE(perfect.askWinCountPerfect);
    EXPECT_EQ(perfect.desc, "ten perfect");
    EXPECT_FALSE(categories[3].achievementPacks[0].askWinCountPerfect);
    // The constant is an index into the built list, so it has to move along if the categories are
    // ever reordered; the titles are all different, which makes this check enough to catch a
    // mismatch.
    EXPECT_EQ(categories[AchievementCatalog::kStreakCategory].title, "CategoryDailyWeekly {0}")
        << "the daily streak shows with the daily packs";
}

TEST(AchievementCatalog, FewerTimeTrialPacksAndNoGoalsGiveFewerItems) {
    CatalogFixture f;
    const std::vector<PackGroup> groups;
    const std::vector<LevelDataObject*> trial = {f.Pack()};
    const std::vector<WinCountAchievement> goals;
    const std::vector<AchievementCategoryStore> categories =
        AchievementCatalog::Build(AchievementCatalog::Deps{f.texts, groups, {}, {}, trial, goals});
    ASSERT_EQ(categories.size(), 4u);
    EXPECT_TRUE(categories[0].achievementPacks.empty());
    // Unlike free play, where no groups means no items, these two items do not depend on having
    // packs.
    EXPECT_EQ(categories[1].achievementPacks.size(), 2u) << "the daily and weekly items stay, without packs";
    // The items follow the packs present: with one pack only the short item is made, and no empty
    // medium or long one stands beside it.
    ExpectItems(categories[2], {{201, AchievementType::TimeTrial, "AchievementShortPack {0}", {trial[0]}}},
                "trial");
    EXPECT_TRUE(categories[3].achievementPacks.empty());
}

TEST(AchievementCatalog, TheWinGoalsOfTheSceneData) {
    // The entries are uneven on purpose: the first lacks the perfect flag, the second is a string
    // instead of an object, and the third lacks a description.
    const SceneData game = SceneData::FromText(R"({"winCountArchives": [
        {"id": 7, "winCountAsk": 50, "desc": "fifty"},
        "not a goal",
        {"id": 8, "winCountAsk": 10, "askWinCountPerfect": true}]})",
                                               "goals");
    const std::vector<WinCountAchievement> goals = AchievementCatalog::WinGoals(game);
    // The string entry is skipped without ending the read, so goal 8 moves up to index 1.
    ASSERT_EQ(goals.size(), 2u);
    EXPECT_EQ(goals[0].id, 7);
    EXPECT_EQ(goals[0].winCountAsk, 50);
    // A missing flag reads as false, and a missing description, as in the second goal, as an empty
    // text.
    EXPECT_FALSE(goals[0].askWinCountPerfect);
    EXPECT_EQ(goals[0].desc, "fifty");
    EXPECT_EQ(goals[1].id, 8);
    EXPECT_EQ(goals[1].winCountAsk, 10);
    EXPECT_TRUE(goals[1].askWinCountPerfect);
    EXPECT_EQ(goals[1].desc, "");
    // A value of the wrong type gives no goals, the same as a missing key does below.
    EXPECT_TRUE(
        AchievementCatalog::WinGoals(SceneData::FromText(R"({"winCountArchives": 3})", "bad")).empty());
    EXPECT_TRUE(AchievementCatalog::WinGoals(SceneData::FromText("{}", "none")).empty());
}

}  // namespace
}  // namespace GameComponents
