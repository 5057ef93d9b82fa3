#pragma once
// Component: behaviour attached to a Node. Override the lifecycle hooks:
//   Awake      once, when the node first becomes live (in a scene and active in hierarchy)
//   OnEnable   each time the component becomes enabled while its node is live
//   Start      once, before the first Update
//   Update     every frame while enabled and live, with the scaled frame time
//   LateUpdate every frame after tasks and tweens ran
//   OnDisable  each time it stops being enabled and live (also before OnDestroy)
//   OnDestroy  once, when an awoken component goes away
// Tasks started with StartTask belong to the component: they stop when it is disabled or
// destroyed.

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/task.h"

namespace Packs {

class Drawable;
class Engine;

class Component {
  public:
    Component() = default;
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    Node& GetNode() const {
        assert(node_ != nullptr);
        return *node_;
    }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its node live: the component is running.
    bool IsActiveAndEnabled() const { return running_; }
    bool IsAwake() const { return awoken_; }

    // The engine of the scene this component's node belongs to; nullptr outside a scene.
    Engine* GetEngine() const;

    // Starts a task owned by this component: it runs at once up to its first wait. Refused with
    // a warning (empty handle) when the component is not running.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    // Removes this component at the end of the frame (at once outside a scene).
    void Destroy();

    // Expires when the component is deleted.
    std::weak_ptr<const void> LifeToken() const { return life_; }

    // This component as a draw component, or nullptr (cheaper than a dynamic_cast per frame).
    virtual const Drawable* AsDrawable() const { return nullptr; }

    // A copy for Node::Clone, or nullptr when this kind cannot be copied (it is then left out of
    // the clone). Cloneable<T> implements it with T's copy constructor.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // Called on every cloned component once the whole subtree is copied, to re-point references.
    virtual void OnCloned(const CloneMap& /*map*/) {}

    // Lifecycle hooks (public so that the scene and tests can drive them through Node only).
  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*deltaTime*/) {}
    virtual void LateUpdate(float /*deltaTime*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Copies carry the settings only: the copy starts un-awoken and unattached.
    Component(const Component& other) : enabled_(other.enabled_) {}

  private:
    friend class Node;
    friend class Scene;

    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunDestroy();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool running_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool destroyQueued_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// Implements Clone with the copy constructor of Derived:
//   class Spin : public Cloneable<Spin> { ... };
template <typename Derived, typename Base = Component>
class Cloneable : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

  protected:
    Cloneable() = default;
    Cloneable(const Cloneable&) = default;
};

}  // namespace Packs
