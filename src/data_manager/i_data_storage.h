#pragma once
// IDataStorage: one key → value dictionary kept in one file of the app's data folder. It is also the
// rules' ICollectionStorage: their collections are values of the dictionary like any other.
//
//   int hints = storage.GetData<int>("HintCount", 3);              // stores 3 on first read
//   auto scores = storage.GetCollection<StringIntMap>("ScoreDictionary");
//   (*scores)["12"] = 2;                                          // changed in place, saved later

#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "core/i_collection_storage.h"
#include "data_manager/data_value.h"

namespace Packs {

class IDataStorage : public ICollectionStorage {
  public:
    virtual ~IDataStorage() = default;

    // Writes the dictionary when forced or when it changed since the last write.
    virtual void SaveData(bool forceSave) = 0;
    // Makes sure the dictionary is loaded.
    virtual void LoadData() = 0;
    // Deletes the file; the dictionary in memory stays and is written again by the next save.
    virtual void DeleteAllData() = 0;
    // DeleteData (from ICollectionStorage) removes one key from the dictionary.
    // The value under the key; when absent the default is stored (without marking a change) and
    // returned.
    virtual DataValue GetDataValue(const std::string& dataKey, DataValue defaultValue) = 0;
    // Stores a value under a key and marks the dictionary changed.
    virtual void SetData(const std::string& key, DataValue data) = 0;

    template <typename T>
    T GetData(const std::string& dataKey, T defaultValue) {
        static_assert(kIsDataValueKind<T>, "not a kind of value a storage holds");
        DataValue v = GetDataValue(dataKey, DataValue(std::in_place_type<T>, defaultValue));
        if (T* got = std::get_if<T>(&v)) return std::move(*got);
        return defaultValue;
    }

    // The collection under the key, created empty (and stored) when absent.
    template <typename C>
    std::shared_ptr<C> GetCollection(const std::string& dataKey) {
        return GetData<std::shared_ptr<C>>(dataKey, std::make_shared<C>());
    }

    CollectionValue GetCollectionValue(const std::string& key, CollectionValue defaultValue) final {
        return std::visit(
            [&](auto& fallback) -> CollectionValue { return GetData(key, std::move(fallback)); },
            defaultValue);
    }
    void SetCollection(const std::string& key, CollectionValue collection) final {
        std::visit([&](auto& value) { SetData(key, DataValue(std::move(value))); }, collection);
    }
};

}  // namespace Packs
