/*
 * Runs a best-count store against a JSON file in a temporary folder: a set raises the change event
 * even when the kept count stays, and a lower count replaces a higher one. A second storage opened
 * on the same file then has to give back the kept value.
 */
#include <gtest/gtest.h>

#include "../data_manager/temp_folder.h"
#include "data_manager/json_data_storage.h"
#include "line_engine/best_move_store.h"

using namespace GameComponents;

namespace {

TEST(BestMoveStoreTest, KeepsTheLowestPositiveCount) {
    PackTests::TempFolder folder;
    Packs::JsonDataStorage storage(folder.Path(), "data.json");
    BestMoveStore store(storage);
    int changes = 0;
    store.OnDataChanged.Subscribe([&] { ++changes; });

    EXPECT_EQ(store.GetBestMove("never"), -1);
    struct Step {
        int set;
        int best;
    };
    const Step steps[] = {{5, 5}, {7, 5}, {5, 5}, {4, 4}, {9, 4}};
    for (const auto& s : steps) {
        store.SetBestMove("lvl", s.set);
        EXPECT_EQ(store.GetBestMove("lvl"), s.best) << "after " << s.set;
    }
    EXPECT_EQ(changes, 5) << "raised on every set";

    // A stored 0 (or less) is no best move: any count replaces it.
    (*storage.GetCollection<Packs::StringIntMap>("BestMoveStore"))["zero"] = 0;
    store.SetBestMove("zero", 12);
    EXPECT_EQ(store.GetBestMove("zero"), 12);

    // Has to come before the second storage is built, which gets its data from the file.
    storage.SaveData(false);
    Packs::JsonDataStorage reread(folder.Path(), "data.json");
    EXPECT_EQ(BestMoveStore(reread).GetBestMove("lvl"), 4);
}

}  // namespace
