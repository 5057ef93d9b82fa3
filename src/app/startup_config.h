#pragma once
// StartupConfig: fixes the run settings when the start-up scene is created: 60 frames per second,
// vertical sync off, a screen that never sleeps; then runs the scene's initialisation actions in
// order (empty entries skipped) and switches running in the background off.

#include <vector>

#include "app/i_run_settings.h"
#include "engine/component.h"
#include "ui_kit/scene_callback.h"

namespace Packs {

class StartupConfig : public Component {
  public:
    explicit StartupConfig(IRunSettings& runSettings) : runSettings_(runSettings) {}

    std::vector<SceneCallback<>> initActions;

  protected:
    void Awake() override;

  private:
    IRunSettings& runSettings_;
};

}  // namespace Packs
