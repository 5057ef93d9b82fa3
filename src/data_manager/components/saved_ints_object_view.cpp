/*
 * Rebuilds both arrays in full on enable and on each target's change; null targets are skipped, so
 * later ones move up a place.
 */
#include "data_manager/components/saved_ints_object_view.h"

namespace Packs {

void SavedIntsObjectView::OnEnable() {
    for (SavedDataIntObject* t : targets) {
        if (t) subscriptions_.push_back(t->OnDataChanged.Scoped([this](int) { UpdateView(); }));
    }
    UpdateView();
}

void SavedIntsObjectView::OnDisable() {
    subscriptions_.clear();
}

void SavedIntsObjectView::UpdateView() {
    std::vector<int> ints;
    std::vector<std::string> texts;
    for (SavedDataIntObject* t : targets) {
        if (!t) continue;
        // Adds as unsigned so that overflow wraps instead of being undefined: 2147483647 with
        // delta 1 shows as -2147483648.
        const int v =
            static_cast<int>(static_cast<std::uint32_t>(t->Value()) + static_cast<std::uint32_t>(delta));
        ints.push_back(v);
        texts.push_back(std::to_string(v));
    }
    updateIntCallBack.Raise(ints);
    updateStringCallBack.Raise(texts);
}

}  // namespace Packs
