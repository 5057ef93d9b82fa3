/*
 * Setting changes, enabling and ForceHide go through UpdateView, which switches the label nodes
 * and raises the label events again; Show raises only the events, so it does not lift a forced
 * hide.
 */
#include "board_view/letter_view.h"

#include <algorithm>

namespace GameComponents {

void LetterView::OnEnable() {
    letterSubscription_ = isEnableLetter->OnDataChanged.Scoped([this](bool) { UpdateView(); });
    numberSubscription_ = isEnableNumber->OnDataChanged.Scoped([this](bool) { UpdateView(); });
    // Catches up with settings changed while the view was not subscribed.
    UpdateView();
}

void LetterView::OnDisable() {
    letterSubscription_.Reset();
    numberSubscription_.Reset();
}

void LetterView::Show(int colorIndex) {
    currentIndex_ = colorIndex;
    ShowPictures();
}

void LetterView::ForceHide(bool force) {
    forceHide_ = force;
    UpdateView();
}

void LetterView::UpdateView() {
    letterView->SetActive(!forceHide_ && LettersOn());
    numberView->SetActive(!forceHide_ && NumbersOn());
    // Before the first Show the index is -1, which the clamp would turn into label 0.
    if (currentIndex_ >= 0) ShowPictures();
}

void LetterView::ShowPictures() {
    if (LettersOn() && !letters.empty()) {
        // The clamped index is kept: with 3 letters, index 5 becomes 2, and currentIndex() then
        // returns 2.
        currentIndex_ = std::clamp(currentIndex_, 0, static_cast<int>(letters.size()) - 1);
        setSpriteLetterEvent.Raise(letters[static_cast<std::size_t>(currentIndex_)]);
    }
    if (NumbersOn() && !numbers.empty()) {
        currentIndex_ = std::clamp(currentIndex_, 0, static_cast<int>(numbers.size()) - 1);
        setSpriteNumberEvent.Raise(numbers[static_cast<std::size_t>(currentIndex_)]);
    }
}

}  // namespace GameComponents
