/*
 * Forwards the engine's pause flag to the manager; without an engine at Awake, nothing is
 * subscribed.
 */
#include "data_manager/components/data_manager_component.h"

#include "engine/engine.h"

namespace Packs {

void DataManagerComponent::Awake() {
    Engine* engine = GetEngine();
    if (!engine) return;
    pauseSubscription_ =
        engine->OnApplicationPause.Scoped([this](bool paused) { manager.OnApplicationPause(paused); });
}

void DataManagerComponent::OnDestroy() {
    // Ends the callback, which captures this.
    pauseSubscription_.Reset();
}

}  // namespace Packs
