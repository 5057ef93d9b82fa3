/*
 * Passes frame time and the engine's pause events on to the process. The pause subscription lasts
 * from Awake to OnDestroy; without an engine only frame updates arrive.
 */
#include "features/modes/components/time_mode_process_component.h"

#include "engine/engine.h"

namespace GameComponents {

void TimeModeProcessComponent::Awake() {
    Packs::Engine* engine = GetEngine();
    if (!engine) return;
    pauseSubscription_ =
        engine->OnApplicationPause.Scoped([this](bool paused) { process->OnApplicationPause(paused); });
}

void TimeModeProcessComponent::Update(float deltaTime) {
    process->Update(deltaTime);
}

void TimeModeProcessComponent::OnDestroy() {
    pauseSubscription_.Reset();
}

}  // namespace GameComponents
