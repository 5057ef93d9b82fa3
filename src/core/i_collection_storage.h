#pragma once
// ICollectionStorage: named collections kept under keys of one storage, which is all that the rules
// ask of persistence (level results, best moves, streak picks). A collection is read once, changed
// in place and handed back with SetCollection, which marks the storage changed; the storage writes
// it at its next save. The data layer's storages implement it.
//
//   auto moves = storage.GetCollection<StringIntMap>("BestMoveStore");  // stored empty when absent
//   (*moves)["12"] = 7;
//   storage.SetCollection("BestMoveStore", moves);

#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include "core/ordered_collections.h"

namespace Packs {

using CollectionValue = std::variant<std::shared_ptr<StringIntMap>, std::shared_ptr<IntBoolMap>,
                                     std::shared_ptr<StringBoolMap>, std::shared_ptr<IntStringMap>,
                                     std::shared_ptr<IntIntListMap>, std::shared_ptr<IntStringSetMap>>;

class ICollectionStorage {
  public:
    virtual ~ICollectionStorage() = default;

    // The collection under the key. When the key is absent the default is stored (without marking
    // a change) and returned; a value of another kind is replaced by the default (with an error).
    virtual CollectionValue GetCollectionValue(const std::string& key, CollectionValue defaultValue) = 0;
    // Stores the collection under the key and marks the storage changed.
    virtual void SetCollection(const std::string& key, CollectionValue collection) = 0;
    // Removes the key (of any kind of value); a removal alone does not mark the storage changed.
    virtual void DeleteData(const std::string& key) = 0;

    // The collection of kind C under the key, created empty (and stored) when absent.
    template <typename C>
    std::shared_ptr<C> GetCollection(const std::string& key) {
        static_assert(std::is_constructible_v<CollectionValue, std::shared_ptr<C>>,
                      "not a kind of collection a storage holds");
        auto empty = std::make_shared<C>();
        CollectionValue got = GetCollectionValue(key, empty);
        if (auto* collection = std::get_if<std::shared_ptr<C>>(&got)) return *collection;
        return empty;
    }
};

}  // namespace Packs
