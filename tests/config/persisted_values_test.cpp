// Persisted value objects built from scene data.

#include "config/persisted_values.h"

#include "config/endless_values.h"
#include "config/game_values.h"
#include "config/leaderboard_values.h"
#include "config/modes_values.h"
#include "config/scene_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/log.h"
#include "data_manager/json_data_storage.h"

namespace GameComponents {
namespace {

// Six of the eight entries can be built, one for each supported kind. "lost" names a storage that
// the tests do not supply and "odd" has an unknown kind, so each of them costs one error.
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
    // The folder lies in the temporary directory and can survive from an earlier run. Clearing it
    // makes the checks below see the configured defaults instead of saved values.
    storage.DeleteAllData();
    PersistedValues values;
    Packs::LogCapture log;
    // The map links the storage names used in the configuration to storage objects. It holds plain
    // pointers, so the storage is declared first and outlives the values.
    values.Build(nlohmann::json::parse(kValues), {{"game", &storage}});
    EXPECT_EQ(values.Count(), 6u);
    EXPECT_EQ(log.Texts(Packs::LogLevel::Error).size(), 2u) << "the unknown storage and the unknown kind";

    EXPECT_EQ(values.Find<Packs::SavedDataIntObject>("hints")->Value(), 5);
    EXPECT_TRUE(values.Find<Packs::SavedDataBoolObject>("hexa")->Value());
    EXPECT_FLOAT_EQ(values.Find<Packs::SavedDataFloatObject>("ratio")->Value(), 1.5f);
    EXPECT_EQ(values.Find<Packs::SavedDataStringObject>("best")->Value(), "--");
    EXPECT_EQ(values.Find<Packs::SaveDataPositionObject>("top")->Value(), Packs::SerializedPosition(1, 2, 3));
    EXPECT_EQ(values.Find<Packs::SavedDataSizeObject>("canvas")->Value(),
              Packs::SerializedVector2(1080, 1920));

    values.Find<Packs::SavedDataIntObject>("hints")->SetValue(2);
    // The fallback -1 differs from both the default 5 and the new 2, so a value stored under
    // another key could not pass unnoticed.
    EXPECT_EQ(storage.GetData<std::int32_t>("HintCount", -1), 2) << "bound to the configured key";
    EXPECT_EQ(values.Find<Packs::SavedDataIntObject>("hints"),
              values.Find<Packs::SavedDataIntObject>("hints"))
        << "one shared object per name";
    // The export is indexed by storage key, not by the name used for lookup: "hints" appears as
    // "HintCount". A position becomes an array of its three numbers.
    const nlohmann::json byKey = values.ToJson();
    EXPECT_EQ(byKey["HintCount"], 2);
    EXPECT_EQ(byKey["Best"], "--");
    EXPECT_EQ(byKey["Top"], nlohmann::json::array({1, 2, 3}));
}

// An unknown name gives a null pointer and one error that names it, so callers have to check the
// result. No default object is made up in its place.
TEST(PersistedValuesTest, AValueThatIsNotConfiguredIsAnErrorNotAStandIn) {
    PersistedValues values;
    values.Build(nlohmann::json::object(), {});
    Packs::LogCapture log;
    EXPECT_EQ(values.Find<Packs::SavedDataIntObject>("nothing"), nullptr);
    EXPECT_EQ(log.Texts(Packs::LogLevel::Error),
              std::vector<std::string>{"Persisted Value Is Not Configured: nothing"});
}

TEST(PersistedValuesTest, AskingForTheWrongKindIsAnError) {
    Packs::JsonDataStorage storage(testing::TempDir() + "persisted_values_wrong", "game.json");
    PersistedValues values;
    values.Build(nlohmann::json::parse(kValues), {{"game", &storage}});
    // Capturing starts after Build, which reports two errors of its own for this configuration.
    // The single error counted below therefore comes from the lookup with the wrong type.
    Packs::LogCapture log;
    // The type asked for must match the configured kind; an int is not converted to a bool.
    EXPECT_EQ(values.Find<Packs::SavedDataBoolObject>("hints"), nullptr);
    EXPECT_EQ(values.Find<Packs::SavedDataIntObject>("hints")->Value(), 5)
        << "the configured int is untouched";
    EXPECT_EQ(log.Texts(Packs::LogLevel::Error).size(), 1u);
}

TEST(PersistedValuesTest, MalformedEntriesAreSkippedWithAnErrorNotAnException) {
    // A hand-edited or damaged file: entries that are not objects, or whose fields are not strings.
    const char* damaged = R"({
        "number":  7,
        "list":    ["game", "Key", "int"],
        "storage": { "storage": 3, "key": "K1", "kind": "int" },
        "key":     { "storage": "game", "key": ["K2"], "kind": "int" },
        "kind":    { "storage": "game", "key": "K3", "kind": null },
        "good":    { "storage": "game", "key": "K4", "kind": "int", "default": 4 }
    })";
    Packs::JsonDataStorage storage(testing::TempDir() + "persisted_values_damaged", "game.json");
    storage.DeleteAllData();
    PersistedValues values;
    Packs::LogCapture log;
    // The text is valid JSON, so parsing succeeds and the damage lies in the types alone.
    // nlohmann::json throws when a number is read as a string, so Build has to check each field
    // before it reads it.
    ASSERT_NO_THROW(values.Build(nlohmann::json::parse(damaged), {{"game", &storage}}));
    EXPECT_EQ(values.Count(), 1u);
    EXPECT_EQ(values.Find<Packs::SavedDataIntObject>("good")->Value(), 4);
    // Two entries are not objects and three have one field of the wrong type, which makes five
    // errors. The good entry comes last in the text and is still built.
    EXPECT_EQ(log.Texts(Packs::LogLevel::Error).size(), 5u) << "one line per bad entry";
}

// Inputs of the scene-data fuzzer (fuzz/scene_data_fuzz.cpp) kept as regression cases: each reads
// as scene data and builds its values without an exception.
TEST(PersistedValuesTest, FuzzFixturesBuildWithoutAnException) {
    const auto dir = std::filesystem::path(PIPEWORK_SOURCE_DIR) / "tests/config/fixtures/fuzz_scene_data";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        // Stream buffer iterators copy the bytes unchanged, including white space, and binary mode
        // prevents line-end conversion, so the input is exactly what is in the file.
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        Packs::LogCapture log;
        const SceneData scene = SceneData::FromText(text, entry.path().filename().string());
        Packs::JsonDataStorage storage(testing::TempDir() + "persisted_values_fuzz", "game.json");
        PersistedValues values;
        // Looking up "values" is inside the guarded expression on purpose: value() throws if the
        // root is not an object. A root without that member falls back to an empty object.
        EXPECT_NO_THROW(
            values.Build(scene.Root().value("values", nlohmann::json::object()), {{"game", &storage}}))
            << entry.path();
        std::vector<std::string> missing;
        // None of these inputs configures the complete game, so binding has to refuse with a null
        // result and say what it lacks.
        EXPECT_EQ(GameValues::Bind(values, missing), nullptr) << entry.path();
        EXPECT_FALSE(missing.empty());
        ++files;
    }
    // An empty fixture folder would pass without testing anything.
    EXPECT_GT(files, 0);
}

// Guards the match between the member list in code and the shipped configuration. A value added to
// GameValues without an entry in game.json shows up here as missing.
TEST(GameValuesTest, TheShippedSceneDataConfiguresEveryValueOfTheGame) {
    Packs::JsonDataStorage storage(testing::TempDir() + "game_values_shipped", "game.json");
    storage.DeleteAllData();
    SceneData game = SceneData::Load(std::string(PIPEWORK_SOURCE_DIR) + "/assets/config/game.json");
    PersistedValues values;
    Packs::LogCapture log;
    values.Build(game.Root()["values"], {{"game", &storage}});
    std::vector<std::string> missing;
    const std::unique_ptr<GameValues> bound = GameValues::Bind(values, missing);
    // The message is only evaluated when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(missing.empty()) << missing.front();
    ASSERT_NE(bound, nullptr);
    EXPECT_TRUE(log.Texts(Packs::LogLevel::Error).empty());
    // Each member is its own configured object.
    bound->hintCount.SetValue(41);
    // The change made through the bound member is visible through lookup by name, which shows that
    // both reach the same object and not a copy.
    EXPECT_EQ(values.Find<Packs::SavedDataIntObject>("hintCount")->Value(), 41);
    // Different addresses rule out two members bound to one entry by a copied name, which would
    // make the two counters overwrite each other.
    EXPECT_NE(&bound->winCount, &bound->winCountPerfect);
    const std::unique_ptr<EndlessValues> endless = EndlessValues::Bind(values, missing);
    ASSERT_NE(endless, nullptr) << "endless play's values too";
    EXPECT_NE(&endless->endlessWins, &endless->endlessBestRun);
}

// Binding does not stop at the first problem: it collects every missing or mistyped value, so a
// broken configuration can be repaired in one go.
TEST(GameValuesTest, AMissingOrMistypedValueStopsTheBindingAndNamesEveryOne) {
    Packs::JsonDataStorage storage(testing::TempDir() + "game_values_missing", "game.json");
    SceneData game = SceneData::Load(std::string(PIPEWORK_SOURCE_DIR) + "/assets/config/game.json");
    // A separate copy of the JSON is edited, so the loaded scene data keeps its contents.
    nlohmann::json config = game.Root()["values"];
    config.erase("winCount");
    // The entry is still valid and Build creates an int from it; only binding notices that the
    // game needs a bool.
    config["canUndo"]["kind"] = "int";
    PersistedValues values;
    Packs::LogCapture log;
    values.Build(config, {{"game", &storage}});
    std::vector<std::string> missing;
    EXPECT_EQ(GameValues::Bind(values, missing), nullptr);
    // Each name comes with the kind the code expects, not the one configured. The order is that of
    // the binding: nlohmann::json sorts its keys, which would put canUndo first. Reordering the
    // bound values therefore changes this expectation.
    EXPECT_EQ(missing, (std::vector<std::string>{"winCount (int)", "canUndo (bool)"}));
}

// Applies both checks to the leaderboard's values: the shipped file binds completely, and a
// damaged copy is refused with the full list of what is wrong.
TEST(LeaderboardValuesTest, TheShippedSceneDataConfiguresEveryLeaderboardValue) {
    Packs::JsonDataStorage storage(testing::TempDir() + "leaderboard_values_shipped", "game.json");
    storage.DeleteAllData();
    SceneData game = SceneData::Load(std::string(PIPEWORK_SOURCE_DIR) + "/assets/config/game.json");
    PersistedValues values;
    values.Build(game.Root()["values"], {{"game", &storage}});
    std::vector<std::string> missing;
    const std::unique_ptr<LeaderboardValues> bound = LeaderboardValues::Bind(values, missing);
    EXPECT_TRUE(missing.empty()) << missing.front();
    ASSERT_NE(bound, nullptr);
    // Storage was cleared above, so this is the default from the shipped file and not a saved
    // choice.
    EXPECT_EQ(bound->countryCode.Value(), "US");
    EXPECT_NE(&bound->dataCached, &bound->lastTimeLoadData);

    nlohmann::json config = game.Root()["values"];
    config.erase("dataCached");
    config["isLoadingData"]["kind"] = "int";
    PersistedValues broken;
    Packs::LogCapture log;
    broken.Build(config, {{"game", &storage}});
    // The list is reused, so it is emptied to make the comparison below cover only the second
    // binding.
    missing.clear();
    EXPECT_EQ(LeaderboardValues::Bind(broken, missing), nullptr);
    EXPECT_EQ(missing, (std::vector<std::string>{"dataCached (string)", "isLoadingData (bool)"}));
}

TEST(ModesValuesTest, TheShippedSceneDataConfiguresEveryValueOfTheModes) {
    Packs::JsonDataStorage storage(testing::TempDir() + "modes_values_shipped", "game.json");
    storage.DeleteAllData();
    SceneData game = SceneData::Load(std::string(PIPEWORK_SOURCE_DIR) + "/assets/config/game.json");
    PersistedValues values;
    Packs::LogCapture log;
    values.Build(game.Root()["values"], {{"game", &storage}});
    std::vector<std::string> missing;
    const std::unique_ptr<ModesValues> bound = ModesValues::Bind(values, missing);
    ASSERT_NE(bound, nullptr) << missing.front();
    // A fixed count makes adding or removing a required value a deliberate step that has to be
    // repeated here.
    EXPECT_EQ(ModesValues::Required().size(), 12u);
    // Checks the published list against the configuration by itself, since Bind could succeed
    // while Required() names something that is not configured.
    for (const auto& [name, kind] : ModesValues::Required()) EXPECT_TRUE(values.Has(name)) << name;
    // The streak counters of the two modes are separate objects under separate keys.
    bound->dailyStreakCurrent.SetValue(4);
    // Raising the daily streak to 4 must leave the weekly one at its default of 0. If both shared
    // an object or a key, it would read 4 as well.
    EXPECT_EQ(bound->weeklyStreakCurrent.Value(), 0);
    // Storage keys differ from member names, and saved games are found by key. Renaming a key in
    // the configuration would make progress already stored under the old one unreachable.
    EXPECT_EQ(values.ToJson()["DailyPuzzleStreakCurrent"], 4);
    EXPECT_EQ(values.ToJson()["TimerModeBoardSize"], 5);

    nlohmann::json config = game.Root()["values"];
    config.erase("maxTime");
    config["isLoadingDataPack"]["kind"] = "int";
    PersistedValues broken;
    // The broken set uses the same storage as the intact one, so the refusal below can only come
    // from the edited configuration and not from the stored data.
    broken.Build(config, {{"game", &storage}});
    std::vector<std::string> lacking;
    EXPECT_EQ(ModesValues::Bind(broken, lacking), nullptr);
    EXPECT_EQ(lacking, (std::vector<std::string>{"maxTime (int)", "isLoadingDataPack (bool)"}));
}

}  // namespace
}  // namespace GameComponents
