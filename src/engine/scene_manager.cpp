/*
 * Keeps a list of scene builders and at most one pending load, and swaps the active scene when the
 * pending load comes due. LoadScene and LoadSceneAsync only record a request and replace an
 * earlier one; EndOfFrame carries it out through Activate, so the running scene isn't destroyed
 * under the component that asked. LoadSceneNow goes straight to Activate.
 */
#include "engine/scene_manager.h"

#include "core/log.h"

namespace Packs {

SceneManager::~SceneManager() {
    // Ends the scene while the other members still exist; left to member destruction,
    // pendingAsync_ would already be gone when the components are torn down.
    active_.reset();
}

int SceneManager::AddScene(std::string name, Builder builder) {
    entries_.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(entries_.size()) - 1;
}

bool SceneManager::CheckIndex(int buildIndex) const {
    if (buildIndex >= 0 && buildIndex < SceneCount()) return true;
    Log::Error("Cannot load scene {0}: there are {1} scenes", buildIndex, SceneCount());
    return false;
}

void SceneManager::LoadScene(int buildIndex) {
    if (!CheckIndex(buildIndex)) return;
    pendingIndex_ = buildIndex;
    if (pendingAsync_) {
        pendingAsync_->isDone = true;  // superseded
        pendingAsync_.reset();
    }
}

void SceneManager::LoadSceneNow(int buildIndex) {
    if (!CheckIndex(buildIndex)) return;
    pendingIndex_ = -1;
    Activate(buildIndex);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (!CheckIndex(buildIndex)) return nullptr;
    if (pendingAsync_) pendingAsync_->isDone = true;
    pendingAsync_ = std::make_shared<AsyncOperation>();
    pendingAsync_->sceneIndex = buildIndex;
    asyncPrepared_ = false;
    pendingIndex_ = -1;
    return pendingAsync_;
}

void SceneManager::EndOfFrame() {
    if (pendingIndex_ >= 0) {
        const int index = pendingIndex_;
        // Cleared before Activate, so a LoadScene call made by the builder or an OnSceneLoaded
        // handler stays pending for the next frame end.
        pendingIndex_ = -1;
        Activate(index);
        return;
    }
    if (pendingAsync_) {
        if (!asyncPrepared_) {
            asyncPrepared_ = true;
            pendingAsync_->progress = 0.9f;
            return;
        }
        // Moved to a local first, so an operation started during Activate is stored as the new
        // pending one and not overwritten.
        auto op = std::move(pendingAsync_);
        pendingAsync_.reset();
        Activate(op->sceneIndex);
        op->progress = 1.0f;
        op->isDone = true;
    }
}

void SceneManager::Activate(int buildIndex) {
    active_.reset();  // the old scene goes first: its components get OnDisable and OnDestroy
    active_ =
        std::make_unique<Scene>(engine_, entries_[static_cast<std::size_t>(buildIndex)].name, buildIndex);
    Log::Info("Scene loaded: {0}", active_->Name());
    if (entries_[static_cast<std::size_t>(buildIndex)].builder)
        entries_[static_cast<std::size_t>(buildIndex)].builder(*active_);
    OnSceneLoaded.Raise(*active_);
}

}  // namespace Packs
