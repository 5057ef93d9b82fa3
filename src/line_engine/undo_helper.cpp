/*
 * Keeps the undo history as a stack of shared, read-only snapshots and raises the change event
 * after each push or pop.
 */
#include "line_engine/undo_helper.h"

namespace GameComponents {

bool UndoHelper::isDuplicateWithLastItem(const Snapshot& snapshot) const {
    return !listSnapshot_.empty() && listSnapshot_.back()->IsSameAs(snapshot);
}

void UndoHelper::AddSnapshot(Snapshot snapshot) {
    if (isDuplicateWithLastItem(snapshot)) return;
    listSnapshot_.push_back(std::make_shared<const Snapshot>(std::move(snapshot)));
    OnListSnapshotChanged.Raise();
}

std::shared_ptr<const Snapshot> UndoHelper::RestoreLastSnapshot() {
    // With one snapshot held, the pop empties the history, so handlers run on an empty list and
    // the caller gets null.
    if (listSnapshot_.empty()) return nullptr;
    listSnapshot_.pop_back();
    OnListSnapshotChanged.Raise();
    return listSnapshot_.empty() ? nullptr : listSnapshot_.back();
}

const Snapshot* UndoHelper::LastSnapshot() const {
    return listSnapshot_.empty() ? nullptr : listSnapshot_.back().get();
}

}  // namespace GameComponents
