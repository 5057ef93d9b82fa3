#pragma once
// SceneManager: the game's scenes by build index. A scene is built by a function that fills
// a fresh Scene's root. Loading replaces the active scene at the end of the current frame
// (LoadScene) or over the next frames (LoadSceneAsync), so a component may load a scene from
// inside its own scene.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/event.h"
#include "engine/async_operation.h"
#include "engine/scene.h"

namespace Packs {

class Engine;

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine* engine) : engine_(engine) {}
    ~SceneManager();

    // Registers a scene and returns its build index (0, 1, 2 … in registration order).
    int AddScene(std::string name, Builder builder);
    int SceneCount() const { return static_cast<int>(entries_.size()); }

    // Replaces the active scene at the end of this frame. A bad index logs an error.
    void LoadScene(int buildIndex);
    // Replaces the active scene at once: for start-up, outside any frame.
    void LoadSceneNow(int buildIndex);
    // Starts loading; the returned operation reports done once the scene is active (two frame
    // ends later). A bad index logs an error and gives nullptr.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    Scene* ActiveScene() const { return active_.get(); }

    // Called by the engine at the end of every frame: performs pending loads.
    void EndOfFrame();

    // Raised after a scene became active, with the new scene.
    Event<Scene&> OnSceneLoaded;

  private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    bool CheckIndex(int buildIndex) const;
    void Activate(int buildIndex);

    Engine* engine_;
    std::vector<Entry> entries_;
    std::unique_ptr<Scene> active_;
    int pendingIndex_ = -1;
    std::shared_ptr<AsyncOperation> pendingAsync_;
    bool asyncPrepared_ = false;
};

}  // namespace Packs
