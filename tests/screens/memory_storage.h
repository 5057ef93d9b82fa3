/*
 * Holds the values in a map for as long as the object lives, so tests can bind saved objects to it
 * and read back what was written; saving and loading do nothing.
 */
#pragma once
// A storage kept in memory only, for views bound to persisted values.

#include <map>
#include <string>

#include "data_manager/i_data_storage.h"

namespace ScreensTest {

class MemoryStorage : public Packs::IDataStorage {
  public:
    void SaveData(bool) override {}
    void LoadData() override {}
    void DeleteAllData() override { values.clear(); }
    void DeleteData(const std::string& key) override { values.erase(key); }
    Packs::DataValue GetDataValue(const std::string& key, Packs::DataValue defaultValue) override {
        // A missing key is stored with its default, so even a first read adds an entry.
        return values.try_emplace(key, std::move(defaultValue)).first->second;
    }
    void SetData(const std::string& key, Packs::DataValue data) override { values[key] = std::move(data); }

    std::map<std::string, Packs::DataValue> values;
};

}  // namespace ScreensTest
