#pragma once
// PoolerStore: the items made from one template, in creation order. Items are reused, never
// destroyed by the store; an item whose node was destroyed elsewhere is dropped from the list.

#include <memory>
#include <vector>

#include "engine/node.h"
#include "ui_kit/i_obj_pooler.h"

namespace Packs {

class PoolerStore {
  public:
    PoolerStore() = default;
    PoolerStore(const PoolerStore&) = delete;
    PoolerStore& operator=(const PoolerStore&) = delete;

    // The first Inactive item, else a fresh copy of `templ` with status DontKnow. The copy goes
    // under the template's parent; a template without a parent leaves the copy held by the store,
    // outside any scene, until GetObj(templ, parent) places it. The pool never activates an item:
    // the caller takes it with Active(). nullptr without a template.
    IObjPooler* GetObj(IObjPooler* templ);
    // The same, then the item is moved under `parent` (as its last child) if it is elsewhere.
    IObjPooler* GetObj(IObjPooler* templ, Node& parent);

    // Inactive() on every item that is not Inactive yet.
    void InactiveAll();
    // The items whose status is Active, in creation order.
    std::vector<IObjPooler*> ListActive();
    // Every item, in creation order.
    std::vector<IObjPooler*> ListObj();

  private:
    struct Entry {
        IObjPooler* item = nullptr;
        std::weak_ptr<const void> life;
        std::unique_ptr<Node> held;  // the copy while it has no parent
    };
    void DropDead();
    IObjPooler* MakeCopy(IObjPooler* templ);

    std::vector<Entry> listObj_;
};

}  // namespace Packs
