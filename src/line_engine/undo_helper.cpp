/*
 * Keeps the undo history as a stack of shared snapshots and raises the change event after each
 * push or pop.
 */
#include "line_engine/undo_helper.h"

namespace GameComponents {

bool UndoHelper::isDuplicateWithLastItem(const Snapshot& snapshot) const {
    return !_listSnapshot.empty() && _listSnapshot.back()->IsSameAs(snapshot);
}

void UndoHelper::AddSnapshot(Snapshot snapshot) {
    if (isDuplicateWithLastItem(snapshot)) return;
    _listSnapshot.push_back(std::make_shared<const Snapshot>(std::move(snapshot)));
    OnListSnapshotChanged.Raise();
}

std::shared_ptr<const Snapshot> UndoHelper::RestoreLastSnapshot() {
    if (_listSnapshot.empty()) return nullptr;
    _listSnapshot.pop_back();
    OnListSnapshotChanged.Raise();
    // Read after the event, so it reflects the list as the handlers left it. With A and B stored,
    // A is returned and also stays in the list.
    return _listSnapshot.empty() ? nullptr : _listSnapshot.back();
}

const Snapshot* UndoHelper::LastSnapshot() const {
    return _listSnapshot.empty() ? nullptr : _listSnapshot.back().get();
}

}  // namespace GameComponents
