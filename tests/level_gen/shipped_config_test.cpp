// The shipped pack configuration names packs that exist, with the index entries the content has.
#include <gtest/gtest.h>

#include <set>

#include "core/main_thread_dispatcher.h"
#include "level_data/async_text_asset_loader.h"
#include "level_data/pack_catalog.h"

namespace {

using GameComponents::PackCatalog;

TEST(ShippedConfigTest, EveryConfiguredPackIsShippedAndEveryModeHasItsPacks) {
    Packs::MainThreadDispatcher dispatcher;
    GameComponents::AsyncTextAssetLoader loader(dispatcher);
    std::string error;
    const std::string root = std::string(PIPEWORK_SOURCE_DIR) + "/assets";
    auto catalog = PackCatalog::LoadFile(root + "/config/packs.json", root, dispatcher, loader, error);
    ASSERT_TRUE(catalog) << error;
    std::set<std::string> ids;
    for (const auto& pack : catalog->packs()) {
        const auto& index = pack->AllLevelInfoData();
        EXPECT_FALSE(index.empty()) << pack->IdPackString();
        for (const auto& entry : index) EXPECT_TRUE(ids.insert(entry.id).second) << entry.id;
        // Board keys are "{packId}{idPage}": three-digit pack ids keep them apart.
        EXPECT_GE(pack->IdPack(), 100);
        EXPECT_LE(pack->IdPack(), 999);
    }
    EXPECT_GE(ids.size(), 3000u);
    EXPECT_FALSE(catalog->freePlay().GetPackGroups().empty());
    EXPECT_EQ(catalog->List("daily").size(), 4u);
    EXPECT_EQ(catalog->List("weekly").size(), 1u);
    ASSERT_EQ(catalog->List("timeTrial").size(), 3u);
    EXPECT_EQ(catalog->List("tutorial").size(), 1u);
    // Time trial serves square boards of exactly the option's size: 5-9, 6-10, 7-11.
    for (int p = 0; p < 3; ++p) {
        std::set<int> pages;
        for (const auto& entry : catalog->List("timeTrial")[p]->AllLevelInfoData()) {
            EXPECT_EQ(entry.cellType, 0);
            pages.insert(entry.idPage);
        }
        EXPECT_EQ(pages.size(), 5u);
    }
}

}  // namespace
