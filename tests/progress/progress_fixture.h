/*
 * Each member is built from the ones above it, storage first, so their order must stay; two
 * Progress objects over one folder act as two runs of the game.
 */
#pragma once
// The results and rank point stores wired over one storage file in a temporary folder.

#include <memory>

#include "../data_manager/temp_folder.h"
#include "data_manager/binary_data_storage.h"
#include "data_manager/saved_data_int_object.h"
#include "data_manager/saved_data_string_object.h"
#include "progress/level_score_store.h"
#include "progress/post_score_rank_store.h"

namespace ProgressTests {

// The default 5x5 board earns 1 point on its first win.
inline GameComponents::LevelData Level(std::string id, int col = 5, int row = 5) {
    GameComponents::LevelData level;
    level.id = std::move(id);
    level.col = col;
    level.row = row;
    return level;
}

struct Progress {
    explicit Progress(const std::string& folder) : storage(folder, "progress.dat") {}
    // The total and the awards hold the address of this object's storage, which a copy would go on
    // using.
    Progress(const Progress&) = delete;

    Packs::BinaryDataStorage storage;
    Packs::SavedDataIntObject total{&storage, "PostScoreRank", 0};
    Packs::SavedDataStringObject awards{&storage, "StepEarnPostScore", ""};
    GameComponents::PostScoreRankStore rank{{total, awards}};
    GameComponents::LevelScoreStore scores{storage, rank};
};

}  // namespace ProgressTests
