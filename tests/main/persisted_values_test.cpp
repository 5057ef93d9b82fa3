// Persisted value objects built from scene data.

#include "main/persisted_values.h"

#include <gtest/gtest.h>

#include "core/log.h"
#include "data_manager/json_data_storage.h"

namespace GameComponents {
namespace {

// The first six entries can be built and the last two are refused, so each test that builds from
// this text gets two logged errors from Build. A new valid entry also changes the count of 6
// expected in the first test.
const char* kValues = R"({
    "hints":  { "storage": "game", "key": "HintCount", "kind": "int",      "default": 5 },
    "hexa":   { "storage": "game", "key": "IsHexa",    "kind": "bool",     "default": true },
    "ratio":  { "storage": "game", "key": "Ratio",     "kind": "float",    "default": 1.5 },
    "best":   { "storage": "game", "key": "Best",      "kind": "string",   "default": "--" },
    "top":    { "storage": "game", "key": "Top",       "kind": "position", "default": [1, 2, 3] },
    "canvas": { "storage": "game", "key": "Canvas",    "kind": "vector2",  "default": [1080, 1920] },
    "lost":   { "storage": "nowhere", "key": "Lost",   "kind": "int" },
    "odd":    { "storage": "game", "key": "Odd",       "kind": "matrix" }
})";

TEST(PersistedValuesTest, BuildsEveryKindWithItsKeyAndDefault) {
    const std::string folder = testing::TempDir() + "persisted_values_kinds";
    Packs::JsonDataStorage storage(folder, "game.json");
    // The folder name is fixed, so values stored by an earlier run would otherwise hide the
    // defaults checked below.
    storage.DeleteAllData();
    PersistedValues values;
    Packs::LogCapture log;
    values.Build(nlohmann::json::parse(kValues), {{"game", &storage}});
    EXPECT_EQ(values.Count(), 6u);
    EXPECT_EQ(log.Texts(Packs::LogLevel::Error).size(), 2u) << "the unknown storage and the unknown kind";

    EXPECT_EQ(values.Int("hints").Value(), 5);
    EXPECT_TRUE(values.Bool("hexa").Value());
    EXPECT_FLOAT_EQ(values.Float("ratio").Value(), 1.5f);
    EXPECT_EQ(values.String("best").Value(), "--");
    EXPECT_EQ(values.Position("top").Value(), Packs::SerializedPosition(1, 2, 3));
    EXPECT_EQ(values.Size("canvas").Value(), Packs::SerializedVector2(1080, 1920));

    values.Int("hints").SetValue(2);
    // The fallback of -1 differs from both the default 5 and the new 2, so a write that missed
    // this key would show.
    EXPECT_EQ(storage.GetData<std::int32_t>("HintCount", -1), 2) << "bound to the configured key";
    EXPECT_EQ(&values.Int("hints"), &values.Int("hints")) << "one shared object per name";
}

TEST(PersistedValuesTest, AValueThatIsNotConfiguredStillWorksInMemory) {
    PersistedValues values;
    values.Build(nlohmann::json::object(), {});
    Packs::LogCapture log;
    Packs::SavedDataIntObject& missing = values.Int("nothing");
    missing.SetValue(4);
    EXPECT_EQ(values.Int("nothing").Value(), 4);
    // The name is asked for twice, yet the list must hold exactly one message: only the first
    // request logs it.
    EXPECT_EQ(log.Texts(Packs::LogLevel::Error),
              std::vector<std::string>{"Persisted Value Is Not Configured: nothing (int)"});
}

TEST(PersistedValuesTest, AskingForTheWrongKindIsAnError) {
    // A folder of its own keeps the HintCount of 2 stored by the first test away from the default
    // 5 checked here.
    Packs::JsonDataStorage storage(testing::TempDir() + "persisted_values_wrong", "game.json");
    PersistedValues values;
    values.Build(nlohmann::json::parse(kValues), {{"game", &storage}});
    // Capturing starts after Build, so its two errors are left out and the one counted below comes
    // from asking for an int as a bool.
    Packs::LogCapture log;
    values.Bool("hints").SetValue(true);
    EXPECT_EQ(values.Int("hints").Value(), 5) << "the configured int is untouched";
    EXPECT_EQ(log.Texts(Packs::LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace GameComponents
