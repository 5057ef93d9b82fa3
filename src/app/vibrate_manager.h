#pragma once
// VibrateManager: registers with the shared VibrateManagerEvent and follows the persisted
// vibration switch.

#include "app/abstract_vibrate_manager.h"
#include "app/vibrate_manager_event.h"
#include "core/event.h"
#include "data_manager/saved_data_bool_object.h"

namespace Packs {

class VibrateManager : public AbstractVibrateManager {
  public:
    struct Deps {
        VibrateManagerEvent& vibrateManagerEvent;
        SavedDataBoolObject& vibrateOnSwitch;
        IHaptics* haptics = nullptr;  // optional: default the platform's
    };
    explicit VibrateManager(Deps deps) : AbstractVibrateManager(deps.haptics), deps_(deps) {}

    void Init() override;

  protected:
    void OnDestroy() override;

  private:
    Deps deps_;
    Subscription subscription_;
};

}  // namespace Packs
