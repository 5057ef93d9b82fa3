#pragma once
// IUndoHelper: the undo history of one open level.

#include <functional>
#include <memory>

#include "core/event.h"
#include "line_engine/snap_shoot.h"

namespace GameComponents {

class IUndoHelper {
  public:
    virtual ~IUndoHelper() = default;
    virtual void AddSnapShoot(SnapShoot snapShoot) = 0;
    virtual std::shared_ptr<const SnapShoot> RestoreLastSnapShoot() = 0;
    virtual const SnapShoot* LastSnapShoot() const = 0;
    virtual bool CanUndo() const = 0;
    virtual Packs::EventHandle SubscribeOnListSnapShootChanged(std::function<void()> handler) = 0;
    virtual void UnsubscribeOnListSnapShootChanged(Packs::EventHandle handle) = 0;
};

}  // namespace GameComponents
