/*
 * Drives a component through awake, enable, disable and destroy. The Run methods check and set the
 * state flags before calling the virtual hooks, so a repeated call does nothing. Tasks belong to
 * the component and can start only while it is running; disabling stops them.
 */
#include "engine/component.h"

#include <algorithm>

#include "core/log.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/task_scheduler.h"

namespace Packs {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (node_ == nullptr || destroyed_) return;
    if (enabled) {
        if (node_->live_) RunEnable();
    } else {
        RunDisable();
    }
}

Engine* Component::GetEngine() const {
    if (node_ == nullptr || node_->scene_ == nullptr) return nullptr;
    return node_->scene_->GetEngine();
}

TaskHandle Component::StartTask(Task task) {
    Engine* engine = GetEngine();
    if (!running_ || engine == nullptr) {
        Log::Warning("Cannot start a task on {0}: the component is not running",
                     node_ != nullptr ? node_->Name() : std::string("a detached component"));
        return {};
    }
    return engine->Tasks().Start(std::move(task), this);
}

void Component::StopAllTasks() {
    if (Engine* engine = GetEngine()) engine->Tasks().StopAll(this);
}

// In a scene the component is only queued, and the flag ignores further calls. Without a scene it
// is destroyed here and the erase deletes this object, so nothing may touch it afterwards.
void Component::Destroy() {
    if (destroyed_ || destroyQueued_ || node_ == nullptr) return;
    if (node_->scene_ != nullptr) {
        destroyQueued_ = true;
        node_->scene_->QueueDestroy(*this);
        return;
    }
    RunDestroy();
    auto& list = node_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == this; });
    if (it != list.end()) list.erase(it);  // deletes this
}

void Component::RunAwake() {
    if (awoken_ || destroyed_) return;
    awoken_ = true;
    Awake();
}

void Component::RunEnable() {
    if (running_ || !enabled_ || destroyed_ || !awoken_ || node_ == nullptr || !node_->live_) return;
    // Set before the hook because StartTask refuses a component that is not running, and OnEnable
    // may want to start tasks.
    running_ = true;
    OnEnable();
}

void Component::RunDisable() {
    if (!running_) return;
    // Cleared before the hook, so OnDisable cannot start tasks that would outlive the stop below.
    running_ = false;
    StopAllTasks();
    OnDisable();
}

void Component::RunDestroy() {
    if (destroyed_) return;
    RunDisable();
    destroyed_ = true;
    StopAllTasks();
    // OnDestroy runs after OnDisable, and only if Awake ran, so it can rely on what Awake set up.
    if (awoken_) OnDestroy();
}

}  // namespace Packs
