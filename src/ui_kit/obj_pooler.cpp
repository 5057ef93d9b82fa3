/*
 * Switches an item's node on or off together with its pool status, since the status is what marks
 * it free for reuse.
 */
#include "ui_kit/obj_pooler.h"

#include <typeinfo>

namespace Packs {

std::unique_ptr<Component> ObjPooler::Clone() const {
    if (typeid(*this) != typeid(ObjPooler)) return nullptr;
    return std::unique_ptr<Component>(new ObjPooler(*this));
}

void ObjPooler::Active() {
    GetNode().SetActive(true);
    poolerStatus_ = ObjPoolerStatus::Active;
}

void ObjPooler::Inactive() {
    GetNode().SetActive(false);
    poolerStatus_ = ObjPoolerStatus::Inactive;
}

}  // namespace Packs
