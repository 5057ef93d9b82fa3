/*
 * Switches the item's node on or off, then records the matching pool status.
 */
#include "screens/obj_pooler.h"

namespace Packs {

void ObjPooler::Active() {
    GetNode().SetActive(true);
    poolerStatus_ = ObjPoolerStatus::Active;
}

void ObjPooler::Inactive() {
    GetNode().SetActive(false);
    poolerStatus_ = ObjPoolerStatus::Inactive;
}

}  // namespace Packs
