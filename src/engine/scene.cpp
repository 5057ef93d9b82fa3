/*
 * Owns a node tree and drives its components frame by frame. Update and LateUpdate each gather the
 * active components into frame_ and then run callbacks from that list, so changes to the tree do
 * not disturb the walk. Destruction is queued and carried out in FlushDestroyed, which must not
 * run inside those callbacks because frame_ holds raw pointers.
 */
#include "engine/scene.h"

#include <algorithm>

#include "engine/component.h"

namespace Packs {

Scene::Scene(Engine* engine, std::string name, int buildIndex)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex), root_(std::make_unique<Node>(name_)) {
    root_->SetSceneRecursive(this);
    root_->Refresh();
}

Scene::~Scene() {
    // Tear the tree down while the scene is still whole, so callbacks can reach the engine.
    root_->TearDown();
    root_.reset();
}

// Lists a node's components before those of its children. A node that is not live cuts off its
// whole subtree.
void Scene::Collect(Node& node) {
    if (!node.IsLive()) return;
    for (const auto& c : node.Components())
        if (c->IsActiveAndEnabled()) frame_.push_back(c.get());
    for (const auto& child : node.Children()) Collect(*child);
}

void Scene::Update(float deltaTime) {
    frame_.clear();
    Collect(*root_);
    for (Component* c : frame_) {
        // Tested again because an earlier callback may have stopped this component. Every Start in
        // the list runs before the first Update.
        if (c->running_ && !c->started_) {
            c->started_ = true;
            c->Start();
        }
    }
    for (Component* c : frame_)
        if (c->running_ && c->started_) c->Update(deltaTime);
}

// Never calls Start: a component that appeared since Update is skipped until the next Update has
// started it.
void Scene::LateUpdate(float deltaTime) {
    frame_.clear();
    Collect(*root_);
    for (Component* c : frame_)
        if (c->running_ && c->started_) c->LateUpdate(deltaTime);
}

void Scene::QueueDestroy(Node& node) {
    // The token shows later whether the target is already gone, for instance when it was queued
    // twice.
    deadNodes_.emplace_back(&node, node.LifeToken());
}
void Scene::QueueDestroy(Component& component) {
    deadComponents_.emplace_back(&component, component.LifeToken());
}

void Scene::FlushDestroyed() {
    // Destroy callbacks may queue more objects, so this repeats until both queues are empty. Each
    // batch is moved out first, which keeps new entries from disturbing the loop over it.
    while (!deadComponents_.empty() || !deadNodes_.empty()) {
        auto components = std::move(deadComponents_);
        deadComponents_.clear();
        for (auto& [target, token] : components) {
            if (token.expired()) continue;
            Component* const component = target;
            Node& owner = component->GetNode();
            component->RunDestroy();
            auto& list = owner.components_;
            // Searched only after RunDestroy, since a callback may have changed the list.
            auto it =
                std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
            if (it != list.end()) {
                // Ownership leaves the list before the erase, so the destructor runs once the list
                // is whole again.
                std::unique_ptr<Component> dead = std::move(*it);
                list.erase(it);
            }
        }
        auto nodes = std::move(deadNodes_);
        deadNodes_.clear();
        for (auto& [target, token] : nodes) {
            Node* const node = target;
            if (token.expired() || node->Parent() == nullptr) continue;
            node->TearDown();
            // Teardown callbacks may have freed or detached the node, so both conditions are
            // tested again before its parent is used.
            if (token.expired() || node->Parent() == nullptr) continue;
            auto& siblings = node->Parent()->children_;
            auto it = std::find_if(siblings.begin(), siblings.end(),
                                   [&](const auto& c) { return c.get() == node; });
            if (it != siblings.end()) {
                std::unique_ptr<Node> dead = std::move(*it);
                siblings.erase(it);
            }
        }
    }
}

}  // namespace Packs
