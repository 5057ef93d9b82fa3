/*
 * Passes each run setting straight to the engine and keeps no copy, so code that knows only
 * IRunSettings can change them.
 */
#pragma once
// EngineRunSettings: the start-up scene's run settings (IRunSettings) applied to the engine.

#include "app/i_run_settings.h"
#include "engine/engine.h"

namespace Packs {

class EngineRunSettings : public IRunSettings {
  public:
    explicit EngineRunSettings(Engine& engine) : engine_(engine) {}
    void SetTargetFrameRate(int framesPerSecond) override { engine_.SetTargetFrameRate(framesPerSecond); }
    void SetVSyncCount(int count) override { engine_.SetVSyncCount(count); }
    void SetNeverSleep(bool neverSleep) override { engine_.SetNeverSleep(neverSleep); }
    void SetRunInBackground(bool runInBackground) override { engine_.SetRunInBackground(runInBackground); }

  private:
    // Held by reference, so the engine must outlive this object.
    Engine& engine_;
};

}  // namespace Packs
