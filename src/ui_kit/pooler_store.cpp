/*
 * Hands out items made from one template, reusing the first inactive one and cloning the template
 * when none is free. Entries pair an item with its node's life token, and dead entries are dropped
 * before item pointers are used, as those would dangle. A copy without a parent is owned by its
 * entry until GetObj places it under one.
 */
#include "ui_kit/pooler_store.h"

#include <algorithm>

#include "core/log.h"
#include "engine/component.h"

namespace Packs {

namespace {

// The poolable component of `copy` that stands where `templ` stands on its node: the same rank
// among the node's poolable components.
IObjPooler* Counterpart(const IObjPooler* templ, const Node& copy) {
    // If the node has poolable components A and B and the template is B, the rank is 1 and the
    // copy's second poolable component is returned; nullptr if it has too few.
    std::size_t rank = 0;
    for (const auto& c : templ->GameObject().Components()) {
        auto* pooled = dynamic_cast<IObjPooler*>(c.get());
        if (pooled == nullptr) continue;
        if (pooled == templ) break;
        ++rank;
    }
    for (const auto& c : copy.Components()) {
        auto* pooled = dynamic_cast<IObjPooler*>(c.get());
        if (pooled == nullptr) continue;
        if (rank == 0) return pooled;
        --rank;
    }
    return nullptr;
}

}  // namespace

void PoolerStore::DropDead() {
    // A held node is owned by the entry itself, so it cannot have died elsewhere.
    std::erase_if(listObj_, [](const Entry& e) { return !e.held && e.life.expired(); });
}

IObjPooler* PoolerStore::MakeCopy(IObjPooler* templ) {
    const Node& original = templ->GameObject();
    std::unique_ptr<Node> copy = original.Clone();
    IObjPooler* item = copy ? Counterpart(templ, *copy) : nullptr;
    if (item == nullptr) {
        Log::Error("Cannot Copy Pooled Template: {0}", original.Name());
        return nullptr;
    }
    // Copying an ObjPooler copies its status too, so an Inactive template would yield a copy that
    // the next GetObj takes for free.
    item->SetPoolerStatus(ObjPoolerStatus::DontKnow);
    Entry entry;
    entry.item = item;
    entry.life = copy->LifeToken();
    if (Node* parent = original.Parent()) {
        parent->AddChild(std::move(copy));
    } else {
        entry.held = std::move(copy);
    }
    listObj_.push_back(std::move(entry));
    return item;
}

IObjPooler* PoolerStore::GetObj(IObjPooler* templ) {
    if (templ == nullptr) return nullptr;
    DropDead();
    for (const Entry& e : listObj_) {
        if (e.item->PoolerStatus() == ObjPoolerStatus::Inactive) return e.item;
    }
    return MakeCopy(templ);
}

IObjPooler* PoolerStore::GetObj(IObjPooler* templ, Node& parent) {
    IObjPooler* item = GetObj(templ);
    if (item == nullptr) return nullptr;
    Node& node = item->GameObject();
    auto held =
        std::find_if(listObj_.begin(), listObj_.end(), [&](const Entry& e) { return e.item == item; });
    // A held copy must hand its ownership to the parent; one already in a scene only changes
    // parent.
    if (held != listObj_.end() && held->held) {
        parent.AddChild(std::move(held->held));
    } else if (node.Parent() != &parent) {
        node.SetParent(parent);
    }
    return item;
}

void PoolerStore::InactiveAll() {
    DropDead();
    for (const Entry& e : listObj_) {
        if (e.item->PoolerStatus() != ObjPoolerStatus::Inactive) e.item->Inactive();
    }
}

std::vector<IObjPooler*> PoolerStore::ListActive() {
    DropDead();
    std::vector<IObjPooler*> out;
    for (const Entry& e : listObj_) {
        if (e.item->PoolerStatus() == ObjPoolerStatus::Active) out.push_back(e.item);
    }
    return out;
}

std::vector<IObjPooler*> PoolerStore::ListObj() {
    DropDead();
    std::vector<IObjPooler*> out;
    for (const Entry& e : listObj_) out.push_back(e.item);
    return out;
}

}  // namespace Packs
