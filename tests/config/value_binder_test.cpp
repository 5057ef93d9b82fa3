// The table-driven binding of the value groups and its one bail-out.

#include "config/value_binder.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "config/endless_values.h"
#include "config/feel_values.h"
#include "config/game_values.h"
#include "config/leaderboard_values.h"
#include "config/menu_values.h"
#include "config/modes_values.h"
#include "config/scene_data.h"
#include "config/service_values.h"
#include "config/value_groups.h"
#include "core/log.h"
#include "data_manager/memory_data_storage.h"

namespace GameComponents {
namespace {

// Members are destroyed in reverse order, so the values go before the storage whose address Build
// handed them.
class ValueBinderTest : public testing::Test {
  protected:
    void Build(const nlohmann::json& config) { values.Build(config, {{"game", &storage}}); }
    // Reads the file anew and returns the JSON by value, so a test may erase or alter entries
    // without touching another test's data.
    nlohmann::json Shipped() const {
        return SceneData::Load(std::string(PIPEWORK_SOURCE_DIR) + "/assets/config/game.json")
            .Root()["values"];
    }

    Packs::MemoryDataStorage storage;
    PersistedValues values;
};

TEST_F(ValueBinderTest, EveryGroupBindsTheShippedSceneDataThroughItsWholeTable) {
    Build(Shipped());
    // Each group's From reads only rows of its table (ValueRows throws otherwise), so binding the
    // shipped data checks every member against the table.
    struct Case {
        const char* group;
        const ValueTable& table;
        // Each lambda reduces its group's Bind result to a bool, which lets one array hold every
        // group. Having no captures, the lambdas convert to plain function pointers.
        bool (*bind)(const PersistedValues&, std::vector<std::string>&);
    };
    const Case cases[] = {
        {"game", GameValues::Required(),
         [](const PersistedValues& v, std::vector<std::string>& m) {
             return GameValues::Bind(v, m) != nullptr;
         }},
        {"leaderboard", LeaderboardValues::Required(),
         [](const PersistedValues& v, std::vector<std::string>& m) {
             return LeaderboardValues::Bind(v, m) != nullptr;
         }},
        {"modes", ModesValues::Required(),
         [](const PersistedValues& v, std::vector<std::string>& m) {
             return ModesValues::Bind(v, m) != nullptr;
         }},
        {"menu", MenuValues::Required(),
         [](const PersistedValues& v, std::vector<std::string>& m) {
             return MenuValues::Bind(v, m) != nullptr;
         }},
        {"feel", FeelValues::Required(),
         [](const PersistedValues& v, std::vector<std::string>& m) {
             return FeelValues::Bind(v, m) != nullptr;
         }},
        {"services", ServiceValues::Required(),
         [](const PersistedValues& v, std::vector<std::string>& m) {
             return ServiceValues::Bind(v, m) != nullptr;
         }},
        {"endless", EndlessValues::Required(),
         [](const PersistedValues& v, std::vector<std::string>& m) {
             return EndlessValues::Bind(v, m) != nullptr;
         }},
    };
    for (const Case& c : cases) {
        // A fresh list for each group, so that names left by one group are not blamed on the next.
        std::vector<std::string> missing;
        EXPECT_NO_THROW(EXPECT_TRUE(c.bind(values, missing)) << c.group) << c.group;
        EXPECT_TRUE(missing.empty()) << c.group;
        // With no rows to check, a group would report nothing missing whatever the data held, so
        // an empty table has to fail here.
        EXPECT_FALSE(c.table.empty()) << c.group;
    }
}

TEST_F(ValueBinderTest, RowsHandOutOnlyTheirTableWithItsKind) {
    Build(Shipped());
    const ValueTable table = {{"hintCount", "int"}, {"canUndo", "bool"}};
    const ValueRows rows(values, table);
    // Comparing addresses shows that a row hands out the bound object itself and not a copy, so a
    // change made through either is seen by both.
    EXPECT_EQ(&rows.Int("hintCount"), values.Find<Packs::SavedDataIntObject>("hintCount"));
    EXPECT_EQ(&rows.Bool("canUndo"), values.Find<Packs::SavedDataBoolObject>("canUndo"));
    // Configured in the scene data, but not a row of this table; and a row read as another kind.
    EXPECT_THROW(rows.Int("winCount"), std::logic_error);
    EXPECT_THROW(rows.String("hintCount"), std::logic_error);
}

TEST_F(ValueBinderTest, TheCheckNamesEveryMissingOrMistypedRowInTableOrder) {
    nlohmann::json config = Shipped();
    // One row is absent and another is present with the wrong kind. The check reports both in the
    // same form, with the kind that the table asks for.
    config.erase("endlessBestRun");
    config["endlessWins"]["kind"] = "string";
    Packs::LogCapture log;
    Build(config);
    // Starts with an entry of its own, because callers pass one list through several checks and
    // each check must add to it without clearing it.
    std::vector<std::string> missing{"earlier (int)"};
    EXPECT_FALSE(CheckValueTable(values, EndlessValues::Required(), missing));
    // endlessBestRun was removed first but is named last: the order comes from the table, not from
    // the order of the edits above.
    EXPECT_EQ(missing,
              (std::vector<std::string>{"earlier (int)", "endlessWins (int)", "endlessBestRun (int)"}))
        << "appended after what was there";
    // Only the null result matters here. The list still holds the names from the check above, so
    // its contents say nothing about this call.
    EXPECT_EQ(EndlessValues::Bind(values, missing), nullptr);
}

TEST_F(ValueBinderTest, TheGroupsBindAllOrNothingAndNameEachMissingValueOnce) {
    {
        Packs::LogCapture log;
        Build(Shipped());
        const std::unique_ptr<ValueGroups> groups = ValueGroups::Bind(values);
        // Must stop the test on null, because the lines below dereference the groups.
        ASSERT_NE(groups, nullptr);
        EXPECT_TRUE(groups->game && groups->leaderboard && groups->modes && groups->menu && groups->feel &&
                    groups->services && groups->endless);
        EXPECT_TRUE(log.Texts(Packs::LogLevel::Error).empty());
        // A value two groups name is one object.
        EXPECT_EQ(&groups->menu->soundOn, &groups->feel->soundOn);
    }
    nlohmann::json config = Shipped();
    config.erase("vibrateOn");  // in the menu's and the feel's tables
    config.erase("endlessWins");
    // A second set of values, so the damaged configuration does not mix with the objects already
    // built in the fixture. Both sets use the same storage under the name "game".
    PersistedValues broken;
    broken.Build(config, {{"game", &storage}});
    // Opened after Build, so the lines counted below come from binding the groups and not from
    // building the values.
    Packs::LogCapture log;
    EXPECT_EQ(ValueGroups::Bind(broken), nullptr);
    // Counts exact matches, since Contains would be just as true if the menu and the feel each
    // reported the same value.
    int vibrate = 0;
    for (const std::string& line : log.Texts(Packs::LogLevel::Error)) {
        if (line == "Scene Data Lacks A Required Value: vibrateOn (bool)") ++vibrate;
    }
    EXPECT_EQ(vibrate, 1);
    // This value belongs to another group than vibrateOn, so finding both lines shows that binding
    // does not stop at the first group that fails.
    EXPECT_TRUE(log.Contains(Packs::LogLevel::Error, "Scene Data Lacks A Required Value: endlessWins (int)"));
}

}  // namespace
}  // namespace GameComponents
