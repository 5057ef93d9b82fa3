/*
 * Keeps the node tree and drives component callbacks as nodes gain or lose liveness. Hierarchy
 * changes update the parent and scene pointers first, then call Refresh, which works out the new
 * state from the parent and passes it down. Callbacks may change the tree while it is being
 * walked, so the loops go by index and state is checked again after them. Removal disables the
 * whole subtree before destroying it, and cloning copies the tree first and fixes references
 * afterwards.
 */
#include "engine/node.h"

#include <algorithm>

#include "core/log.h"
#include "engine/component.h"
#include "engine/scene.h"

namespace Packs {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // TearDown marks the whole subtree, so the children's own destructors do not run the callbacks
    // again. Children are then freed while this node's components still exist.
    if (!tornDown_) TearDown();
    children_.clear();
    components_.clear();
}

// ---- hierarchy ---------------------------------------------------------------------------

Node& Node::AddChild(std::unique_ptr<Node> child) {
    assert(child && child.get() != this && child->parent_ == nullptr);
    Node& ref = *child;
    ref.parent_ = this;
    children_.push_back(std::move(child));
    // The scene must be set before Refresh, since a node without one cannot become live.
    if (ref.scene_ != scene_) ref.SetSceneRecursive(scene_);
    ref.Refresh();
    return ref;
}

Node& Node::CreateChild(std::string name) {
    return AddChild(std::make_unique<Node>(std::move(name)));
}

std::unique_ptr<Node> Node::DetachChild(Node& child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    // Runs while the child still has its parent and scene, so OnDisable callbacks can use both.
    child.DisableTree();
    // A callback may have moved the child meanwhile; look it up again.
    it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    owned->SetSceneRecursive(nullptr);
    // With no parent, activeInHierarchy_ now depends on the node's own flag alone.
    owned->Refresh();
    return owned;
}

void Node::SetParent(Node& newParent) {
    assert(parent_ != nullptr && "a root node cannot be moved");
    assert(&newParent != this && !newParent.IsChildOf(*this));
    if (&newParent == parent_) {
        SetAsLastSibling();
        return;
    }
    Node* oldParent = parent_;
    auto it = std::find_if(oldParent->children_.begin(), oldParent->children_.end(),
                           [&](const auto& c) { return c.get() == this; });
    std::unique_ptr<Node> owned = std::move(*it);
    oldParent->children_.erase(it);
    // Changing scenes disables the subtree here, and Refresh enables it again if the new parent
    // allows. A move within one scene that leaves the node live runs no callbacks.
    if (scene_ != newParent.scene_) DisableTree();
    parent_ = &newParent;
    newParent.children_.push_back(std::move(owned));
    if (scene_ != newParent.scene_) SetSceneRecursive(newParent.scene_);
    Refresh();
}

int Node::SiblingIndex() const {
    if (parent_ == nullptr) return 0;
    const auto& sib = parent_->children_;
    for (std::size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    auto& sib = parent_->children_;
    const int from = SiblingIndex();
    const int last = static_cast<int>(sib.size()) - 1;
    // The target is the index after the move: in A, B, C, D, moving A to 2 gives B, C, A, D.
    // Out-of-range values are clamped, which SetAsLastSibling relies on.
    const int to = std::clamp(index, 0, last);
    if (from == to) return;
    std::unique_ptr<Node> owned = std::move(sib[static_cast<std::size_t>(from)]);
    sib.erase(sib.begin() + from);
    sib.insert(sib.begin() + to, std::move(owned));
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Node::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Walks one name per step. Among siblings with the same name the first is taken, with no return to
// try the others, and inactive nodes are found too. An empty path gives this node.
Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (const auto& c : current->children_) {
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(current);
}

// The walk starts at the parent, so a node is not its own child; SetParent therefore tests for
// itself separately.
bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* n = parent_; n != nullptr; n = n->parent_)
        if (n == &ancestor) return true;
    return false;
}

Node& Node::Root() {
    Node* n = this;
    while (n->parent_ != nullptr) n = n->parent_;
    return *n;
}

// ---- transform ---------------------------------------------------------------------------

Affine2 Node::LocalMatrix() const {
    return Affine2::TRS(position_.xy(), rotation_, {scale_.x, scale_.y});
}

Affine2 Node::WorldMatrix() const {
    Affine2 m = LocalMatrix();
    // Each ancestor multiplies from the left, so the local transform is applied first and the
    // root's last.
    for (const Node* n = parent_; n != nullptr; n = n->parent_) m = n->LocalMatrix() * m;
    return m;
}

// Depth is a plain sum along the ancestors, unaffected by their scale or rotation.
float Node::WorldZ() const {
    float z = 0;
    for (const Node* n = this; n != nullptr; n = n->parent_) z += n->position_.z;
    return z;
}

Vector3 Node::WorldPosition() const {
    const Affine2 m = WorldMatrix();
    return {m.tx, m.ty, WorldZ()};
}

void Node::SetWorldPosition(Vector3 world) {
    if (parent_ == nullptr) {
        position_ = world;
        return;
    }
    // The local position is relative to the parent, so the parent's inverse is used. For depth, a
    // world z of 7 under a parent at 5 becomes 2.
    position_ = parent_->InverseTransformPoint(world);
}

Vector3 Node::TransformPoint(Vector3 local) const {
    const Vector2 p = WorldMatrix().Apply(local.xy());
    return {p.x, p.y, WorldZ() + local.z};
}

Vector3 Node::InverseTransformPoint(Vector3 world) const {
    const Vector2 p = WorldMatrix().Inverse().Apply(world.xy());
    return {p.x, p.y, world.z - WorldZ()};
}

// ---- activity and lifecycle ----------------------------------------------------------------

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Refresh();
}

// Brings this node and its descendants in line with the parent's state. It must run after any
// change to the parent, scene or active flag, and relies on the parent's activeInHierarchy_ being
// current.
void Node::Refresh() {
    const bool wasActive = activeInHierarchy_;
    const bool wasLive = live_;
    activeInHierarchy_ = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    const bool live = activeInHierarchy_ && scene_ != nullptr && !tornDown_;
    if (live != wasLive) {
        // Stored before the callbacks, so a nested Refresh compares against the new state.
        live_ = live;
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (live) {
                c->RunAwake();
                // Awake may have switched the node off again, in which case OnEnable must not
                // follow.
                if (live_ != live) return;
                c->RunEnable();
            } else {
                c->RunDisable();
            }
            if (live_ != live) return;  // a callback changed our state; that call finished the job
        }
    }
    // Children depend only on these two results, so an unchanged node ends the walk. Outside a
    // scene only the active state can change, and it still has to reach them.
    if (wasActive == activeInHierarchy_ && wasLive == live) return;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->Refresh();
        if (live_ != live) return;
    }
}

// Clears live_ but not activeInHierarchy_, so a caller that keeps the node must call Refresh
// afterwards.
void Node::DisableTree() {
    if (live_) {
        live_ = false;
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RunDisable();
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->DisableTree();
}

void Node::DestroyComponentsTree() {
    // From here on Refresh cannot make the node live, and Destroy ignores it.
    tornDown_ = true;
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RunDestroy();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->DestroyComponentsTree();
}

// Two full passes, so the whole subtree is disabled before the first component is destroyed.
void Node::TearDown() {
    DisableTree();
    DestroyComponentsTree();
}

void Node::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Set before any callback, so the component can reach its node from Awake.
    c->node_ = this;
    components_.push_back(std::move(component));
    // On a node that is not live, the callbacks wait until Refresh makes it so.
    if (live_) {
        c->RunAwake();
        if (live_) c->RunEnable();
    }
}

void Node::Destroy() {
    if (destroying_ || tornDown_) return;
    if (scene_ != nullptr) {
        if (parent_ == nullptr) {
            Log::Warning("Cannot destroy the root node of scene {0}", scene_->Name());
            return;
        }
        // Marks the node as queued, so a second Destroy in the same frame does not queue it twice.
        destroying_ = true;
        scene_->QueueDestroy(*this);
        return;
    }
    if (parent_ != nullptr) parent_->DetachChild(*this);  // deletes this node
}

// ---- cloning -------------------------------------------------------------------------------

std::unique_ptr<Node> Node::Clone() const {
    CloneMap map;
    auto copy = CloneInto(map);
    // References are mapped only once the whole tree is copied, because a component may point to a
    // node that is cloned after it.
    copy->ApplyCloneMap(map);
    return copy;
}

std::unique_ptr<Node> Node::CloneInto(CloneMap& map) const {
    auto copy = std::make_unique<Node>(name_);
    map.Add(this, copy.get());
    copy->position_ = position_;
    copy->scale_ = scale_;
    copy->rotation_ = rotation_;
    copy->activeSelf_ = activeSelf_;
    copy->activeInHierarchy_ = activeSelf_;
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        auto cc = c->Clone();
        // A component whose Clone returns null is left out, so the copy may have fewer components.
        if (!cc) continue;
        map.Add(c.get(), cc.get());
        // Linked directly rather than through Attach, as the copy is outside any scene and runs no
        // callbacks.
        cc->node_ = copy.get();
        copy->components_.push_back(std::move(cc));
    }
    for (const auto& child : children_) {
        auto cc = child->CloneInto(map);
        cc->parent_ = copy.get();
        cc->activeInHierarchy_ = cc->activeSelf_ && copy->activeInHierarchy_;
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

void Node::ApplyCloneMap(const CloneMap& map) {
    for (auto& c : components_) c->OnCloned(map);
    for (auto& child : children_) child->ApplyCloneMap(map);
}

}  // namespace Packs
