/*
 * Routes a request for an item to the store kept for its template, creating that store on first
 * use. The map finds stores by id, while the vector remembers creation order, which an unordered
 * map does not; both must hold the same ids.
 */
#include "ui_kit/pooler.h"

namespace Packs {

PoolerStore* Pooler::GetPooler(const IObjPooler* templ) {
    if (templ == nullptr) return nullptr;
    // The key is the IObjPooler address, which may differ from the derived object's, so
    // GetPoolerById needs that same pointer.
    const void* id = templ;
    auto it = dict_.find(id);
    if (it != dict_.end()) return it->second.get();
    order_.push_back(id);
    return dict_.emplace(id, std::make_unique<PoolerStore>()).first->second.get();
}

PoolerStore* Pooler::GetPoolerById(const void* id) const {
    auto it = dict_.find(id);
    return it == dict_.end() ? nullptr : it->second.get();
}

IObjPooler* Pooler::GetObj(IObjPooler* templ) {
    PoolerStore* store = GetPooler(static_cast<const IObjPooler*>(templ));
    return store ? store->GetObj(templ) : nullptr;
}

IObjPooler* Pooler::GetObj(IObjPooler* templ, Node& parent) {
    PoolerStore* store = GetPooler(static_cast<const IObjPooler*>(templ));
    return store ? store->GetObj(templ, parent) : nullptr;
}

void Pooler::InActiveAll() {
    for (const void* id : order_) dict_.at(id)->InactiveAll();
}

std::vector<PoolerStore*> Pooler::GetListPoolerStore() {
    std::vector<PoolerStore*> out;
    out.reserve(order_.size());
    for (const void* id : order_) out.push_back(dict_.at(id).get());
    return out;
}

}  // namespace Packs
