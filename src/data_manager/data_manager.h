#pragma once
// DataManager: writes the storages when the app is paused. The engine raises the pause when the app
// goes to the background, and on desktop also for minimise, focus loss and quit, since a desktop
// program may end without ever going to the background. Resuming writes nothing.

#include <vector>

#include "core/event.h"
#include "data_manager/i_data_storage.h"

namespace Packs {

class DataManager {
  public:
    // Raised before the storages are written (set in the scene).
    Event<> callBackBeforeSaveData;
    // The storages to write, in order.
    std::vector<IDataStorage*> dataSources;

    // paused true: raise callBackBeforeSaveData, then SaveData(true) on every source in order.
    // A source whose write fails logs its error and keeps its data for the next pause; the
    // sources after it are still written.
    void OnApplicationPause(bool paused);
};

}  // namespace Packs
