#pragma once
// MemoryDataStorage: a storage dictionary kept in memory only, without a file: saving and loading do
// nothing. For values that need a storage but must not outlive the run, and for tests and benchmarks.

#include <map>
#include <string>

#include "data_manager/i_data_storage.h"

namespace Packs {

class MemoryDataStorage : public IDataStorage {
  public:
    void SaveData(bool) override {}
    void LoadData() override {}
    void DeleteAllData() override { values_.clear(); }
    void DeleteData(const std::string& key) override { values_.erase(key); }
    DataValue GetDataValue(const std::string& key, DataValue defaultValue) override {
        return values_.try_emplace(key, std::move(defaultValue)).first->second;
    }
    void SetData(const std::string& key, DataValue data) override { values_[key] = std::move(data); }

  private:
    std::map<std::string, DataValue> values_;
};

}  // namespace Packs
