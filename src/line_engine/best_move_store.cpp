/*
 * Keeps a minimum per level by reading the map, changing one entry and writing the map back.
 */
#include "line_engine/best_move_store.h"

#include "core/ordered_collections.h"

namespace GameComponents {

int BestMoveStore::GetBestMove(const std::string& levelId) {
    auto moves = dataStore.GetCollection<Packs::StringIntMap>(kDataKey);
    auto it = moves->find(levelId);
    return it == moves->end() ? -1 : it->second;
}

void BestMoveStore::SetBestMove(const std::string& levelId, int newBestMove) {
    const int best = GetBestMove(levelId);
    // A missing level reads as -1, so its first count is stored; with 12 stored, 9 replaces it and
    // 15 does not.
    if (best <= 0 || newBestMove < best) {
        auto moves = dataStore.GetCollection<Packs::StringIntMap>(kDataKey);
        (*moves)[levelId] = newBestMove;
        dataStore.SetCollection(kDataKey, moves);
    }
    OnDataChanged.Raise();
}

}  // namespace GameComponents
