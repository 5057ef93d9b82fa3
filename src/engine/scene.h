#pragma once
// Scene: a tree of nodes under one root, run by an Engine. Its live components get Start and
// Update each frame; nodes and components destroyed during a frame go at its end.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/node.h"

namespace Packs {

class Engine;
class Component;

class Scene {
  public:
    // `engine` may be null for a scene driven by hand (tests); tasks then cannot start.
    Scene(Engine* engine, std::string name, int buildIndex = -1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Node& Root() { return *root_; }
    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    Engine* GetEngine() const { return engine_; }

    // Start for components that have not started, then Update, for every running component.
    void Update(float deltaTime);
    void LateUpdate(float deltaTime);
    // Removes what Destroy() queued during the frame.
    void FlushDestroyed();

    void QueueDestroy(Node& node);
    void QueueDestroy(Component& component);

  private:
    void Collect(Node& node);

    Engine* engine_;
    std::string name_;
    int buildIndex_;
    std::unique_ptr<Node> root_;
    std::vector<Component*> frame_;
    std::vector<std::pair<Node*, std::weak_ptr<const void>>> deadNodes_;
    std::vector<std::pair<Component*, std::weak_ptr<const void>>> deadComponents_;
};

}  // namespace Packs
