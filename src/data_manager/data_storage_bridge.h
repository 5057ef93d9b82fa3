#pragma once
// DataStorageBridge: forwards every operation to its target. Value objects and stores point at a
// bridge, so the back-end behind all of them is chosen in one place. Without a target, reads give
// the default and writes are dropped, each with an error line.

#include "data_manager/i_data_storage.h"

namespace Packs {

class DataStorageBridge : public IDataStorage {
  public:
    DataStorageBridge() = default;
    explicit DataStorageBridge(IDataStorage* target_) : target(target_) {}

    void SaveData(bool forceSave) override;
    void LoadData() override;
    void DeleteAllData() override;
    void DeleteData(const std::string& key) override;
    DataValue GetDataValue(const std::string& dataKey, DataValue defaultValue) override;
    void SetData(const std::string& key, DataValue data) override;

    IDataStorage* target = nullptr;

  private:
    bool HasTarget(const char* operation) const;
};

}  // namespace Packs
