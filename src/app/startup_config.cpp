/*
 * Applies the run settings around the initialisation actions; the background setting comes last,
 * overriding any action's choice.
 */
#include "app/startup_config.h"

namespace Packs {

void StartupConfig::Awake() {
    runSettings_.SetTargetFrameRate(60);
    runSettings_.SetVSyncCount(0);
    runSettings_.SetNeverSleep(true);
    for (const SceneCallback<>& action : initActions)
        if (!action.Empty()) action.Invoke();
    runSettings_.SetRunInBackground(false);
}

}  // namespace Packs
