/*
 * Interface through which snapshots are added, restored and watched for changes.
 */
#pragma once
// IUndoHelper: the undo history of one open level.

#include <functional>
#include <memory>

#include "core/event.h"
#include "line_engine/snapshot.h"

namespace GameComponents {

class IUndoHelper {
  public:
    virtual ~IUndoHelper() = default;
    virtual void AddSnapshot(Snapshot snapshot) = 0;
    // Returns shared ownership of a read-only snapshot, whereas LastSnapshot gives a plain pointer
    // that the caller does not own and must not delete.
    virtual std::shared_ptr<const Snapshot> RestoreLastSnapshot() = 0;
    virtual const Snapshot* LastSnapshot() const = 0;
    virtual bool CanUndo() const = 0;
    virtual Packs::EventHandle SubscribeOnListSnapshotChanged(std::function<void()> handler) = 0;
    virtual void UnsubscribeOnListSnapshotChanged(Packs::EventHandle handle) = 0;
};

}  // namespace GameComponents
