#pragma once
// NodePool<T>: reuses copies of a template node that carries a component T. A free item is one whose
// node is inactive; the pool never activates an item, the caller does (set-up operations end with
// activating the node), so until then the same free item is handed out again. Items live under the
// parent given when they were made and are never destroyed by the pool.

#include <vector>

#include "core/log.h"
#include "engine/node.h"

namespace GameComponents {

template <typename T>
class NodePool {
  public:
    // The first free item, in creation order, else a new copy of the template under `parent`;
    // nullptr (logged) when the template carries no T.
    T* GetObj(const Packs::Node& templateNode, Packs::Node& parent) {
        for (T* item : items_) {
            if (!item->GetNode().ActiveSelf()) return item;
        }
        std::unique_ptr<Packs::Node> copy = templateNode.Clone();
        copy->SetActive(false);
        T* item = copy->template GetComponent<T>();
        if (!item) {
            Packs::Log::Error("Pool Template Has No Item Component: {0}", templateNode.Name());
            return nullptr;
        }
        parent.AddChild(std::move(copy));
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
    std::vector<T*> items_;
};

}  // namespace GameComponents
