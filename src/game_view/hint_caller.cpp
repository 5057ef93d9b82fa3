/*
 * Keeps the hint button's look in step with the saved count while enabled, and turns a press into
 * a hint or an advertisement offer.
 */
#include "game_view/hint_caller.h"

namespace GameComponents {

void HintCaller::OnEnable() {
    hintCountSubscription_ = hintCount.OnDataChanged.Scoped([this](int) { UpdateView(); });
    if (adsRewardLoaded) rewardSubscription_ = adsRewardLoaded->Scoped([this] { UpdateView(); });
    // Brings the look up to date at once, since the count may have changed while nothing was
    // listening.
    UpdateView();
}

void HintCaller::OnDisable() {
    hintCountSubscription_.Reset();
    rewardSubscription_.Reset();
}

void HintCaller::CallHint() {
    const int count = hintCount.Value();
    if (count <= 0) {
        playAdsForTakeHintFreeEvent.Raise();
        return;
    }
    const bool paid = !(isDebugBuild && ignoreDecreaseHintInEditorOrDebug);
    if (performHint) {
        if (!performHint()) return;  // refused: nothing spent
        if (paid) hintCount.AddInt(-1);
        return;
    }
    if (paid) hintCount.AddInt(-1);
    actionCallHint.Raise();
}

void HintCaller::UpdateView() {
    // The button stays pressable even at zero, because that press is what raises the advertisement
    // offer.
    if (button) button->SetInteractable(true);
    const int count = hintCount.Value();
    if (count <= 0) {
        onViewUpdateWhenCannotHint.Raise();
    } else {
        onViewUpdateWhenCanHint.Raise();
    }
}

}  // namespace GameComponents
