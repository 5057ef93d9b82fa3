#include "line_engine/undo_helper.h"

namespace GameComponents {

bool UndoHelper::isDuplicateWithLastItem(const SnapShoot& snapShoot) const {
    return !_listSnapShoot.empty() && _listSnapShoot.back()->IsSameAs(snapShoot);
}

void UndoHelper::AddSnapShoot(SnapShoot snapShoot) {
    if (isDuplicateWithLastItem(snapShoot)) return;
    _listSnapShoot.push_back(std::make_shared<const SnapShoot>(std::move(snapShoot)));
    OnListSnapShootChanged.Raise();
}

std::shared_ptr<const SnapShoot> UndoHelper::RestoreLastSnapShoot() {
    if (_listSnapShoot.empty()) return nullptr;
    _listSnapShoot.pop_back();
    OnListSnapShootChanged.Raise();
    return _listSnapShoot.empty() ? nullptr : _listSnapShoot.back();
}

const SnapShoot* UndoHelper::LastSnapShoot() const {
    return _listSnapShoot.empty() ? nullptr : _listSnapShoot.back().get();
}

}  // namespace GameComponents
