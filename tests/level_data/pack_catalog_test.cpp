/*
 * Turns JSON pack configurations into a PackCatalog and checks what comes out: packs found by name
 * or id, groups, lists and difficulty words, or null with a reason. The fixture tests work on text
 * in memory with a hand-completed loader, so they show that building a catalog loads no level
 * text. The last test reads the shipped assets and compares configuration and pack directory in
 * both directions.
 */
#include "level_data/pack_catalog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/log.h"
#include "level_data/async_text_asset_loader.h"
#include "level_data/pack_text_parser.h"
#include "level_data/text_file.h"
#include "pack_test_support.h"

using namespace GameComponents;

namespace {
class PackCatalogTest : public ::testing::Test {
  protected:
    // Clears the error first, so a reason left by an earlier call cannot satisfy a later check.
    // Paths in the configuration are taken relative to "assets".
    std::unique_ptr<PackCatalog> Load(const std::string& text) {
        error.clear();
        return PackCatalog::LoadText(text, "assets", dispatcher, loader, error);
    }
    Packs::MainThreadDispatcher dispatcher;
    TestPacks::ManualTextLoader loader;
    std::string error;
};
}  // namespace

// starter gives no paths and gets the default, packs/ plus its name, while hexa sets its own.
// Names may be a plain string or a table of languages.
TEST_F(PackCatalogTest, BuildsPacksGroupsListsAndDifficultyWords) {
    auto catalog = Load(R"({
      "packs": [
        {"name": "starter", "id": 1, "packName": "Starter"},
        {"name": "hexa", "id": 2, "index": "more/hexa-index.txt", "levels": "more/hexa.json",
         "packName": {"Japanese": "ja", "Vietnamese": "vi", "defaultLanguage": "Vietnamese"}}
      ],
      "groups": [{"groupName": "Classic", "packGroupColor": "#FF0000", "packs": ["hexa", "starter"]},
                 {"groupName": {"English": "Empty"}}],
      "lists": {"daily": ["starter", "starter"], "weekly": []},
      "difficulty": [{"difficult": "Hard", "text": "Tough"}]
    })");
    ASSERT_TRUE(catalog) << error;
    ASSERT_EQ(catalog->packs().size(), 2u);
    LevelDataObject* starter = catalog->FindPack("starter");
    LevelDataObject* hexa = catalog->FindPackById(2);
    ASSERT_TRUE(starter && hexa);
    EXPECT_EQ(starter->IdPack(), 1);
    EXPECT_EQ(starter->NamePack(), "Starter");
    EXPECT_EQ(starter->addressableTextAsset(), "assets/packs/starter.json");
    EXPECT_EQ(hexa->IdPackString(), "hexa");
    EXPECT_EQ(hexa->addressableTextAsset(), "assets/more/hexa.json");
    EXPECT_EQ(hexa->NamePack(), "vi");  // no English entry: the default language

    const auto& groups = catalog->freePlay().GetPackGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].groupName.GetText(), "Classic");
    // Each pair of hex digits becomes a channel from 0 to 1, so FF is 1; alpha is 1 when the text
    // has none.
    EXPECT_EQ(groups[0].packGroupColor, Packs::Color(1, 0, 0, 1));
    // Packs keep the order written in the group (hexa, starter), not the order of the pack list.
    // The pointers lead to the catalog's own packs and are used while it lives.
    EXPECT_EQ(groups[0].packs, (std::vector<LevelDataObject*>{hexa, starter}));
    EXPECT_TRUE(groups[1].packs.empty());
    // A list may name a pack twice, and both entries are kept.
    EXPECT_EQ(catalog->List("daily"), (std::vector<LevelDataObject*>{starter, starter}));
    EXPECT_TRUE(catalog->List("weekly").empty());
    // A list that is not configured reads the same as an empty one.
    EXPECT_TRUE(catalog->List("timeTrial").empty());
    // Size 12 counts as Hard, whose word is configured here as "Tough". Size 3 is Easy, which has
    // no entry and gives an empty text.
    EXPECT_EQ(catalog->difficultHelper().GetTextDifficult(12), "Tough");
    EXPECT_EQ(catalog->difficultHelper().GetTextDifficult(3), "");

    // The pack loads its configured level text on first need.
    hexa->WaitGetLevelsCompleted(nullptr);
    // One request in total also shows that building the catalog and reading names and paths
    // started no load.
    ASSERT_EQ(loader.requests.size(), 1u);
    EXPECT_EQ(loader.requests[0].path, "assets/more/hexa.json");
}

// Any single defect refuses the whole configuration: the result is null, with no partial catalog,
// and the error names the cause.
TEST_F(PackCatalogTest, RefusesBrokenConfigurations) {
    struct Case {
        const char* name;
        const char* text;
        const char* reason;
    };
    // The cases for groups, lists and difficulty still carry an empty "packs", because leaving it
    // out is an error of its own and would hide the one being tested.
    const Case cases[] = {
        {"not JSON", "{", "not valid JSON"},
        {"no packs", R"({"groups": []})", "\"packs\""},
        {"bad name", R"({"packs": [{"name": "../x", "id": 1}]})", "\"name\""},
        {"name twice", R"({"packs": [{"name": "a", "id": 1}, {"name": "a", "id": 2}]})", "twice"},
        {"id twice", R"({"packs": [{"name": "a", "id": 1}, {"name": "b", "id": 1}]})", "used twice"},
        {"id missing", R"({"packs": [{"name": "a"}]})", "\"id\""},
        {"path leaves the assets", R"({"packs": [{"name": "a", "id": 1, "levels": "../../etc/passwd"}]})",
         "inside"},
        {"absolute path", R"({"packs": [{"name": "a", "id": 1, "index": "/etc/passwd"}]})", "inside"},
        {"unknown language", R"({"packs": [{"name": "a", "id": 1, "packName": {"Klingon": "x"}}]})",
         "Klingon"},
        {"unknown pack in a group", R"({"packs": [], "groups": [{"packs": ["ghost"]}]})", "ghost"},
        {"unknown pack in a list", R"({"packs": [], "lists": {"daily": ["ghost"]}})", "ghost"},
        {"bad colour", R"({"packs": [], "groups": [{"packGroupColor": "red"}]})", "packGroupColor"},
        {"bad difficulty", R"({"packs": [], "difficulty": [{"difficult": "Brutal"}]})", "Brutal"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Load(c.text), nullptr) << c.name;
        // Looks for a fragment of the message, so the wording may change as long as the key or the
        // offending value stays in it.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

// A file that cannot be read gives null like a broken one, and the log entry names the path.
TEST_F(PackCatalogTest, MissingConfigFileIsLogged) {
    Packs::LogCapture log;
    EXPECT_EQ(PackCatalog::LoadFile("no/such/packs.json", "assets", dispatcher, loader, error), nullptr);
    EXPECT_TRUE(log.Contains(Packs::LogLevel::Error, "Cannot load pack config no/such/packs.json"));
}

// The shipped configuration loads, and every shipped pack is configured and readable.
TEST(ShippedPacksTest, ConfigurationMatchesTheShippedPacks) {
    namespace fs = std::filesystem;
    // Built from the source directory, so the test does not depend on where it is started.
    const std::string assets = std::string(PIPEWORK_SOURCE_DIR) + "/assets";
    Packs::MainThreadDispatcher dispatcher;
    GameComponents::AsyncTextAssetLoader loader(dispatcher);
    std::string error;
    auto catalog = PackCatalog::LoadFile(assets + "/config/packs.json", assets, dispatcher, loader, error);
    ASSERT_TRUE(catalog) << error;
    // Size 5 is the upper end of Easy, so the shipped configuration must hold a word for it.
    EXPECT_EQ(catalog->difficultHelper().GetTextDifficult(5), "Easy");
    ASSERT_FALSE(catalog->packs().empty()) << "the shipped configuration lists no pack to check";
    for (const auto& pack : catalog->packs()) {
        EXPECT_FALSE(pack->AllLevelInfoData().empty()) << pack->IdPackString();
        // Reads and parses directly on this thread instead of asking the pack, so a failure can
        // print the reader's or parser's own error text.
        auto text = GameComponents::ReadTextFile(pack->addressableTextAsset());
        ASSERT_TRUE(text.ok) << pack->addressableTextAsset() << ": " << text.error;
        auto parsed = PackTextParser::ParseLevels(text.text, pack->IdPack());
        EXPECT_TRUE(parsed.ok) << pack->addressableTextAsset() << ": " << parsed.error;
    }
    // The other direction: an index file on disk must belong to a configured pack. The file name
    // without its extension is the pack name, so starter.txt needs a pack "starter". Files other
    // than .txt are skipped, and a missing directory skips the check.
    if (fs::is_directory(assets + "/packs")) {
        for (const auto& file : fs::directory_iterator(assets + "/packs")) {
            if (file.path().extension() != ".txt") continue;
            EXPECT_NE(catalog->FindPack(file.path().stem().string()), nullptr)
                << file.path() << " is not configured in assets/config/packs.json";
        }
    }
}
