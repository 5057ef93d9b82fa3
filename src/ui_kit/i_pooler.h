/*
 * Declares a pool addressed by template: the pointer passed to GetObj for an item is also the key
 * with which GetPooler finds the PoolerStore of that template.
 */
#pragma once
// IPooler: hands out reusable copies of templates.

#include <vector>

#include "engine/node.h"
#include "ui_kit/i_obj_pooler.h"
#include "ui_kit/pooler_store.h"

namespace Packs {

class IPooler {
  public:
    virtual ~IPooler() = default;
    virtual IObjPooler* GetObj(IObjPooler* templ) = 0;
    virtual IObjPooler* GetObj(IObjPooler* templ, Node& parent) = 0;
    virtual void InActiveAll() = 0;
    virtual PoolerStore* GetPooler(const IObjPooler* templ) = 0;
    virtual std::vector<PoolerStore*> GetListPoolerStore() = 0;
};

}  // namespace Packs
