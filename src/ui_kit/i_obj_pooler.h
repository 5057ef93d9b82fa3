#pragma once
// IObjPooler: an item a Pooler can hand out and take back.

#include "engine/node.h"
#include "ui_kit/obj_pooler_status.h"

namespace Packs {

class IObjPooler {
  public:
    virtual ~IObjPooler() = default;
    // Takes the item into use: shows it and marks it Active.
    virtual void Active() = 0;
    // Gives it back: hides it and marks it Inactive.
    virtual void Inactive() = 0;
    // The node the item lives on.
    virtual Node& GameObject() const = 0;
    virtual ObjPoolerStatus PoolerStatus() const = 0;
    virtual void SetPoolerStatus(ObjPoolerStatus status) = 0;
};

}  // namespace Packs
