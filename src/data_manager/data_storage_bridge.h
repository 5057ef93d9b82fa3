#pragma once
// DataStorageBridge: forwards every operation to its target. Value objects and stores point at a
// bridge, so the back-end behind all of them is chosen in one place. Without a target, reads give
// the default and writes are dropped, each with an error line.

#include "data_manager/i_data_storage.h"

namespace Packs {

class DataStorageBridge : public IDataStorage {
  public:
    DataStorageBridge() = default;
    explicit DataStorageBridge(IDataStorage* target) : target_(target) {}

    // The one late link: the stores are made on the bridge before the back-end behind it is chosen
    // (the composition root links it once it has read the configuration).
    void Link(IDataStorage& target) { target_ = &target; }

    void SaveData(bool forceSave) override;
    void LoadData() override;
    void DeleteAllData() override;
    void DeleteData(const std::string& key) override;
    DataValue GetDataValue(const std::string& dataKey, DataValue defaultValue) override;
    void SetData(const std::string& key, DataValue data) override;

  private:
    bool HasTarget(const char* operation) const;

    IDataStorage* target_ = nullptr;  // the late link; null until linked
};

}  // namespace Packs
