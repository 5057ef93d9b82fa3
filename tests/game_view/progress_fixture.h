#pragma once
// The results, rank point and best-move stores over one storage in memory, wired as the game wires
// them.

#include "data_manager/saved_data_int_object.h"
#include "data_manager/saved_data_string_object.h"
#include "line_engine/best_move_store.h"
#include "memory_storage.h"
#include "progress/level_score_store.h"
#include "progress/post_score_rank_store.h"

namespace GameViewTests {

struct ProgressFixture {
    ProgressFixture() = default;
    ProgressFixture(const ProgressFixture&) = delete;
    ProgressFixture& operator=(const ProgressFixture&) = delete;

    MemoryStorage storage;
    Packs::SavedDataIntObject postScoreRank{&storage, "PostScoreRank", 0};
    Packs::SavedDataStringObject stepEarn{&storage, "StepEarnPostScore", ""};
    GameComponents::PostScoreRankStore rank{{postScoreRank, stepEarn}};
    GameComponents::LevelScoreStore scores{storage, rank};
    GameComponents::BestMoveStore bestMoves{storage};
};

}  // namespace GameViewTests
