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
    // Appends unless it equals the last snapshot; raises OnListSnapShootChanged when appended.
    void AddSnapShoot(SnapShoot snapShoot) override;
    // Empty history: none, no event. Otherwise removes the last snapshot, raises
    // OnListSnapShootChanged and returns the snapshot now last, or none when now empty.
    std::shared_ptr<const SnapShoot> RestoreLastSnapShoot() override;
    const SnapShoot* LastSnapShoot() const override;
    bool CanUndo() const override { return !_listSnapShoot.empty(); }
    Packs::EventHandle SubscribeOnListSnapShootChanged(std::function<void()> handler) override {
        return OnListSnapShootChanged.Subscribe(std::move(handler));
    }
    void UnsubscribeOnListSnapShootChanged(Packs::EventHandle handle) override {
        OnListSnapShootChanged.Unsubscribe(handle);
    }

    std::size_t Count() const { return _listSnapShoot.size(); }

    Packs::Event<> OnListSnapShootChanged;

  private:
    bool isDuplicateWithLastItem(const SnapShoot& snapShoot) const;

    std::vector<std::shared_ptr<const SnapShoot>> _listSnapShoot;
};

}  // namespace GameComponents
