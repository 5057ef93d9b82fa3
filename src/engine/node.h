#pragma once
// Node: an object of a scene. It has a name, a local transform (position, scale, rotation about
// z in degrees), an active flag, ordered children (the last sibling is drawn on top) and
// components.
//
// Lifecycle. A node is "live" while it belongs to a scene and it and all its ancestors are
// active. When a node becomes live, each of its components (in the order they were added) gets
// Awake (once in its life) and then OnEnable (if enabled), the node before its children. When it
// stops being live the components get OnDisable, the node before its children. Start runs
// before a component's first Update. Nodes outside a scene (templates kept by the composition
// root, clones not yet attached) run no lifecycle at all.
//
// Destroy() in a scene removes the node at the end of the frame: its live components get
// OnDisable, then every awoken component gets OnDestroy, parents before children. Never delete a
// node of a running scene by other means during a frame.

#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/vector2.h"
#include "engine/affine2.h"

namespace Packs {

class Component;
class Scene;
class Node;

// Maps originals to their copies while a subtree is cloned, so that components can re-point
// references to objects inside the cloned subtree.
class CloneMap {
  public:
    void Add(const void* original, void* copy) { map_[original] = copy; }
    // The copy of `original` when it was inside the cloned subtree, else `original` itself.
    template <typename T>
    T* Map(T* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }

  private:
    std::unordered_map<const void*, void*> map_;
};

class Node {
  public:
    explicit Node(std::string name = "Node");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // ---- hierarchy -------------------------------------------------------------------------
    Node* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    Node& Child(std::size_t index) const { return *children_[index]; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }

    // Takes ownership of `child` and appends it as the last sibling (local transform kept).
    Node& AddChild(std::unique_ptr<Node> child);
    Node& CreateChild(std::string name);
    // Removes a direct child and hands it back (it leaves the scene: OnDisable if it was live).
    std::unique_ptr<Node> DetachChild(Node& child);
    // Moves this node under `newParent` as its last child, keeping the local transform.
    // The node must currently have a parent (roots are owned by whoever made them).
    void SetParent(Node& newParent);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Direct child by name, or a path of names "a/b/c"; nullptr when missing.
    Node* Find(std::string_view path) const;
    bool IsChildOf(const Node& ancestor) const;
    Node& Root();

    // ---- transform -------------------------------------------------------------------------
    Vector3 LocalPosition() const { return position_; }
    void SetLocalPosition(Vector3 p) { position_ = p; }
    Vector3 LocalScale() const { return scale_; }
    void SetLocalScale(Vector3 s) { scale_ = s; }
    void SetLocalScale(float s) { scale_ = {s, s, s}; }
    float LocalRotation() const { return rotation_; }
    void SetLocalRotation(float degrees) { rotation_ = degrees; }

    Affine2 LocalMatrix() const;
    Affine2 WorldMatrix() const;
    float WorldZ() const;
    Vector3 WorldPosition() const;
    void SetWorldPosition(Vector3 world);
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // ---- activity --------------------------------------------------------------------------
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // In a scene and active in hierarchy: its components run.
    bool IsLive() const { return live_; }

    // ---- components ------------------------------------------------------------------------
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This node or its nearest ancestor carrying a T.
    template <typename T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n != nullptr; n = n->parent_)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    // Depth first, this node included; inactive nodes only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // ---- lifetime --------------------------------------------------------------------------
    // In a scene: removed at the end of the frame. Outside a scene: removed from its parent at
    // once (a parentless node outside a scene belongs to its holder and is left alone).
    void Destroy();
    bool IsDestroying() const { return destroying_; }
    // Expires when the node is deleted; lets tweens and callbacks skip dead targets.
    std::weak_ptr<const void> LifeToken() const { return life_; }

    Scene* GetScene() const { return scene_; }

    // A deep copy of this node, its children and every component that can be cloned (see
    // Component::Clone), outside any scene and with no parent. Active flags are copied.
    std::unique_ptr<Node> Clone() const;

  private:
    friend class Component;
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);
    void Refresh();  // recomputes activeInHierarchy_/live_ from parent and runs transitions
    void BecomeLive();
    void StopBeingLive();
    void SetSceneRecursive(Scene* scene);
    void TearDown();  // OnDisable (if live) and OnDestroy for the whole subtree
    void DisableTree();
    void DestroyComponentsTree();
    std::unique_ptr<Node> CloneInto(CloneMap& map) const;
    void ApplyCloneMap(const CloneMap& map);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
    }

    std::string name_;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vector3 position_{};
    Vector3 scale_{1, 1, 1};
    float rotation_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool live_ = false;
    bool destroying_ = false;
    bool tornDown_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace Packs
