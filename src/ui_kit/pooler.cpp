#include "ui_kit/pooler.h"

namespace Packs {

PoolerStore* Pooler::GetPooler(const IObjPooler* templ) {
    if (templ == nullptr) return nullptr;
    const void* id = templ;
    auto it = _dict.find(id);
    if (it != _dict.end()) return it->second.get();
    _order.push_back(id);
    return _dict.emplace(id, std::make_unique<PoolerStore>()).first->second.get();
}

PoolerStore* Pooler::GetPoolerById(const void* id) const {
    auto it = _dict.find(id);
    return it == _dict.end() ? nullptr : it->second.get();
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
    for (const void* id : _order) _dict.at(id)->InactiveAll();
}

std::vector<PoolerStore*> Pooler::GetListPoolerStore() {
    std::vector<PoolerStore*> out;
    out.reserve(_order.size());
    for (const void* id : _order) out.push_back(_dict.at(id).get());
    return out;
}

}  // namespace Packs
