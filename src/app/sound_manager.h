#pragma once
// SoundManager: the game's sound manager. It registers with the shared SoundManagerEvent and
// follows the persisted sound and music switches: effect volume 1 when sound is on, else 0;
// music volume likewise. A switch change sets the volume without restarting anything.

#include "app/abstract_sound_manager.h"
#include "app/sound_manager_event.h"
#include "core/event.h"
#include "data_manager/saved_data_bool_object.h"

namespace Packs {

class SoundManager : public AbstractSoundManager {
  public:
    struct Deps {
        SoundManagerEvent& soundManagerEvent;
        SavedDataBoolObject& soundOnSwitch;
        SavedDataBoolObject& musicOnSwitch;
    };
    explicit SoundManager(Deps deps) : deps_(deps) {}

    void Init() override;

  protected:
    void OnDestroy() override;

  private:
    void Apply();

    Deps deps_;
    Subscription soundSubscription_;
    Subscription musicSubscription_;
};

}  // namespace Packs
