#pragma once
// NodePool<T>: reuses nodes that carry a component T. Items are made by the pool's maker (a
// function that builds one item node, the pool's template) and are never destroyed by the pool.
// A free item is one whose node is inactive. The pool never activates an item; the caller does
// (set-up operations end with activating the node), so until then the same free item is handed
// out again. Items live under the parent given when they were made.

#include <functional>
#include <memory>
#include <vector>

#include "core/log.h"
#include "engine/node.h"

namespace GameComponents {

template <typename T>
class NodePool {
  public:
    using Maker = std::function<std::unique_ptr<Packs::Node>()>;

    NodePool() = default;
    explicit NodePool(Maker maker) : maker_(std::move(maker)) {}
    void SetMaker(Maker maker) { maker_ = std::move(maker); }
    bool HasMaker() const { return static_cast<bool>(maker_); }

    // The first free item, in creation order, else a new item under `parent`; nullptr (logged)
    // without a maker or when the made node carries no T.
    T* GetObj(Packs::Node& parent) {
        for (T* item : items_) {
            if (!item->GetNode().ActiveSelf()) return item;
        }
        if (!maker_) {
            Packs::Log::Error("Cannot Make Pool Item Without Template");
            return nullptr;
        }
        std::unique_ptr<Packs::Node> made = maker_();
        T* item = made ? made->template GetComponent<T>() : nullptr;
        if (!item) {
            Packs::Log::Error("Pool Template Has No Item Component");
            return nullptr;
        }
        made->SetActive(false);
        parent.AddChild(std::move(made));
        items_.push_back(item);
        return item;
    }

    void InActiveAll() {
        for (T* item : items_) item->GetNode().SetActive(false);
    }

    // Items in use (active), in creation order.
    std::vector<T*> ListActive() const {
        std::vector<T*> out;
        for (T* item : items_) {
            if (item->GetNode().ActiveSelf()) out.push_back(item);
        }
        return out;
    }
    const std::vector<T*>& All() const { return items_; }

  private:
    Maker maker_;
    std::vector<T*> items_;
};

}  // namespace GameComponents
