/*
 * Keeps stored values in one map for as long as the object lives; saves are only counted and
 * loading does nothing.
 */
#pragma once
// MemoryStorage: a storage dictionary without a file, for tests.

#include <map>
#include <string>

#include "data_manager/i_data_storage.h"

namespace GameViewTests {

class MemoryStorage : public Packs::IDataStorage {
  public:
    void SaveData(bool) override { ++saves; }
    void LoadData() override {}
    void DeleteAllData() override { values.clear(); }
    void DeleteData(const std::string& key) override { values.erase(key); }
    Packs::DataValue GetDataValue(const std::string& key, Packs::DataValue defaultValue) override {
        auto it = values.find(key);
        if (it != values.end()) return it->second;
        // Reading a missing key also stores the default, so a later read with another default
        // still returns the first one.
        values.emplace(key, defaultValue);
        return defaultValue;
    }
    void SetData(const std::string& key, Packs::DataValue data) override { values[key] = std::move(data); }

    std::map<std::string, Packs::DataValue> values;
    int saves = 0;
};

}  // namespace GameViewTests
