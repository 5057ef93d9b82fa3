#pragma once
// BestMoveStore: the lowest move count with which each level was won, kept in the storage under
// "BestMoveStore" (level id → count), read with an empty map as default and changed in place.

#include <string>

#include "core/event.h"
#include "core/i_collection_storage.h"

namespace GameComponents {

class BestMoveStore {
  public:
    static constexpr const char* kDataKey = "BestMoveStore";

    explicit BestMoveStore(Packs::ICollectionStorage& dataStore_) : dataStore(dataStore_) {}

    // The stored count, or -1 when none.
    int GetBestMove(const std::string& levelId);
    // Stores the count when no positive count is stored or the new one is lower; then always
    // raises OnDataChanged.
    void SetBestMove(const std::string& levelId, int newBestMove);

    Packs::Event<> OnDataChanged;

  private:
    Packs::ICollectionStorage& dataStore;
};

}  // namespace GameComponents
