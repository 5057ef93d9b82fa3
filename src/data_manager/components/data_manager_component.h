#pragma once
// DataManagerComponent: puts a DataManager on the engine's pause. The engine raises the pause for
// the background, minimise, focus loss and quit, so the storages are written on each. It listens
// from Awake to OnDestroy, so that a disabled node still saves.

#include "core/event.h"
#include "data_manager/data_manager.h"
#include "engine/component.h"

namespace Packs {

class DataManagerComponent : public Component {
  public:
    explicit DataManagerComponent(DataManager& manager_) : manager(manager_) {}

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    DataManager& manager;
    Subscription pauseSubscription_;
};

}  // namespace Packs
