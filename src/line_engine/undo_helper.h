#pragma once
// UndoHelper: the snapshots of the board after every change, oldest first, without a size limit.
// The last snapshot is the current board: undo drops it and hands out the one before (none when
// the history is then empty, meaning an empty board). A snapshot equal to the last one is not added.

#include <memory>
#include <vector>

#include "line_engine/i_undo_helper.h"

namespace GameComponents {

class UndoHelper : public IUndoHelper {
  public:
    // Appends unless it equals the last snapshot; raises OnListSnapshotChanged when appended.
    void AddSnapshot(Snapshot snapshot) override;
    // Empty history: none, no event. Otherwise removes the last snapshot, raises
    // OnListSnapshotChanged and returns the snapshot now last, or none when now empty.
    std::shared_ptr<const Snapshot> RestoreLastSnapshot() override;
    const Snapshot* LastSnapshot() const override;
    bool CanUndo() const override { return !listSnapshot_.empty(); }
    Packs::EventHandle SubscribeOnListSnapshotChanged(std::function<void()> handler) override {
        return OnListSnapshotChanged.Subscribe(std::move(handler));
    }
    void UnsubscribeOnListSnapshotChanged(Packs::EventHandle handle) override {
        OnListSnapshotChanged.Unsubscribe(handle);
    }

    std::size_t Count() const { return listSnapshot_.size(); }

    Packs::Event<> OnListSnapshotChanged;

  private:
    bool isDuplicateWithLastItem(const Snapshot& snapshot) const;

    std::vector<std::shared_ptr<const Snapshot>> listSnapshot_;
};

}  // namespace GameComponents
