#pragma once
// Pooler: one PoolerStore per template, keyed by the template's identity. A list or board view owns
// a Pooler and takes its items from it:
//
//   Pooler pooler;
//   LevelItem* item = pooler.GetObj(&levelItemTemplate, content);
//   item->Setup(level);            // ends with Active()
//   ...
//   pooler.InActiveAll();          // every item back to the pool
//
// GetObj hands back the first Inactive item made from that template, else a fresh copy (status
// DontKnow). It never activates an item, so until the caller calls Active() an Inactive item is
// handed out again; a fresh copy is as visible as its template, so templates stay hidden.

#include <memory>
#include <unordered_map>
#include <vector>

#include "ui_kit/i_pooler.h"
#include "ui_kit/pooler_store.h"

namespace Packs {

class Pooler : public IPooler {
  public:
    using PoolerStore = Packs::PoolerStore;

    Pooler() = default;
    Pooler(const Pooler&) = delete;
    Pooler& operator=(const Pooler&) = delete;

    IObjPooler* GetObj(IObjPooler* templ) override;
    IObjPooler* GetObj(IObjPooler* templ, Node& parent) override;
    void InActiveAll() override;
    // The store of a template, created empty on first use; nullptr without a template.
    PoolerStore* GetPooler(const IObjPooler* templ) override;
    std::vector<PoolerStore*> GetListPoolerStore() override;
    // The store made for a template identity, or nullptr when there is none yet.
    PoolerStore* GetPoolerById(const void* id) const;

    // Typed forms: T is the item's component type.
    template <typename T>
    T* GetObj(T* templ) {
        return dynamic_cast<T*>(GetObj(static_cast<IObjPooler*>(templ)));
    }
    template <typename T>
    T* GetObj(T* templ, Node& parent) {
        return dynamic_cast<T*>(GetObj(static_cast<IObjPooler*>(templ), parent));
    }
    template <typename T>
    PoolerStore* GetPooler(T* templ) {
        return GetPooler(static_cast<const IObjPooler*>(templ));
    }

  private:
    std::unordered_map<const void*, std::unique_ptr<PoolerStore>> dict_;
    std::vector<const void*> order_;  // stores in the order they were made
};

}  // namespace Packs
