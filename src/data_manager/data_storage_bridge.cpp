/*
 * Checks for a target before each forwarded call and logs the operation's name when there is none,
 * so a call made before linking is lost, not queued.
 */
#include "data_manager/data_storage_bridge.h"

#include "core/log.h"

namespace Packs {

bool DataStorageBridge::HasTarget(const char* operation) const {
    if (target_) return true;
    Log::Error("Data Storage Bridge Has No Target: {0}", operation);
    return false;
}

void DataStorageBridge::SaveData(bool forceSave) {
    if (HasTarget("SaveData")) target_->SaveData(forceSave);
}
void DataStorageBridge::LoadData() {
    if (HasTarget("LoadData")) target_->LoadData();
}
void DataStorageBridge::DeleteAllData() {
    if (HasTarget("DeleteAllData")) target_->DeleteAllData();
}
void DataStorageBridge::DeleteData(const std::string& key) {
    if (HasTarget("DeleteData")) target_->DeleteData(key);
}
DataValue DataStorageBridge::GetDataValue(const std::string& dataKey, DataValue defaultValue) {
    // The default is handed back without being stored anywhere, so the same read after linking
    // asks the target afresh.
    if (!HasTarget("GetData")) return defaultValue;
    // defaultValue is this call's own copy, so moving it on costs the caller nothing.
    return target_->GetDataValue(dataKey, std::move(defaultValue));
}
void DataStorageBridge::SetData(const std::string& key, DataValue data) {
    if (HasTarget("SetData")) target_->SetData(key, std::move(data));
}

}  // namespace Packs
