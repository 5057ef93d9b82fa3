/*
 * Switches between two views as a stored count crosses zero.
 */
#include "screens/completed_puzzle_view.h"

namespace Packs {

void CompletedPuzzleView::OnEnable() {
    changed_ = deps_.countPuzzleValue.OnDataChanged.Scoped([this](int) { Refresh(); });
    // Picks up changes made while the view was disabled and not subscribed.
    Refresh();
}

void CompletedPuzzleView::Refresh() {
    const bool counting = deps_.countPuzzleValue.Value() > 0;
    if (deps_.countView) deps_.countView->SetActive(counting);
    if (deps_.completeView) deps_.completeView->SetActive(!counting);
}

}  // namespace Packs
