/*
 * Raises the event before saving, so values its listeners store can still be written.
 */
#include "data_manager/data_manager.h"

namespace Packs {

void DataManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    callBackBeforeSaveData.Raise();
    for (IDataStorage* source : dataSources) {
        if (source) source->SaveData(true);
    }
}

}  // namespace Packs
