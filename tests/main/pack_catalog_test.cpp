// The shipped pack list: groups, look-up by name, and refusal of names that are not plain words.

#include "main/pack_catalog.h"

#include <gtest/gtest.h>

#include "core/log.h"
#include "level_data/async_text_asset_loader.h"

namespace GameComponents {
namespace {

// Builds a pack catalog from small inline JSON lists and checks what can be looked up afterwards.
// Build turns the list into free-play groups and packs, and FindPack then answers by exact string
// name. Names are filtered by IsPlainName, so a path-like entry is logged as an error and never
// becomes a pack. Each test gets a fresh dispatcher, loader and catalog from the fixture.
class PackCatalogTest : public ::testing::Test {
  protected:
    // Members are constructed in declaration order and destroyed in reverse, so the dispatcher
    // must stay first: the loader and the catalog are built from it.
    Packs::MainThreadDispatcher dispatcher;
    Packs::AsyncTextAssetLoader loader{dispatcher};
    PackCatalog catalog{dispatcher, loader};
};

TEST_F(PackCatalogTest, BuildsGroupsAndFindsPacksByTheirStringId) {
    catalog.Build(nlohmann::json::parse(R"({
        "packsFolder": "tests/fixtures/packs",
        "freePlay": [ { "groupName": "Fixtures", "color": "#102030", "packs": [ { "id": 4, "name": "fixture" } ] },
                      { "groupName": "Empty", "packs": [] } ] })"),
                  PIPEWORK_SOURCE_DIR);
    // A group with no packs and no colour still counts.
    ASSERT_EQ(catalog.FreePlay().groups.size(), 2u);
    EXPECT_EQ(catalog.FreePlay().groups[0].groupName.GetText(), "Fixtures");
    EXPECT_EQ(catalog.FreePlay().groups[0].packGroupColor, Packs::Color::FromHex(0x102030));
    LevelDataObject* pack = catalog.FindPack("fixture");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack, catalog.FirstFreePlayPack());
    EXPECT_EQ(pack->IdPack(), 4);
    EXPECT_FALSE(pack->AllLevelInfoData().empty());
    // Close is not enough: neither a longer name nor a path ending in the right name finds the
    // pack.
    EXPECT_EQ(catalog.FindPack("fixtures"), nullptr);
    EXPECT_EQ(catalog.FindPack("../fixture"), nullptr);
}

TEST_F(PackCatalogTest, RefusesNamesThatAreNotPlainWords) {
    for (const char* name : {"", "../secret", "a/b", "a b", "a.txt", "name\\x"})
        EXPECT_FALSE(PackCatalog::IsPlainName(name)) << name;
    for (const char* name : {"classic", "hex_7x7", "Pack-2"})
        EXPECT_TRUE(PackCatalog::IsPlainName(name)) << name;

    Packs::LogCapture log;
    catalog.Build(nlohmann::json::parse(R"({ "freePlay": [ { "groupName": "G",
        "packs": [ { "id": 1, "name": "../../etc/passwd" }, { "id": 2, "name": "ok" }, { "id": 3, "name": "ok" } ] } ] })"),
                  PIPEWORK_SOURCE_DIR);
    // Three entries give one pack, because the path-like name is refused and the two entries
    // called "ok" share a single place.
    ASSERT_EQ(catalog.AllPacks().size(), 1u);
    EXPECT_EQ(log.Texts(Packs::LogLevel::Error).size(), 2u) << "the path-like name and the duplicate";
}

}  // namespace
}  // namespace GameComponents
