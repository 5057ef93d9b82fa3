/*
 * Hooks the saver to the engine's quit event and frame clock; without an engine, Awake subscribes
 * to nothing and LateUpdate skips the tick.
 */
#include "data_manager/components/data_saver_component.h"

#include "engine/engine.h"

namespace Packs {

void DataSaverComponent::Awake() {
    Engine* engine = GetEngine();
    if (!engine) return;
    quitSubscription_ = engine->OnApplicationQuit.Scoped([this]() { saver_.Flush(); });
}

void DataSaverComponent::LateUpdate(float /*deltaTime*/) {
    if (Engine* engine = GetEngine()) saver_.Tick(engine->Clock().realtimeSinceStartup());
}

void DataSaverComponent::OnDestroy() {
    quitSubscription_.Reset();
}

}  // namespace Packs
