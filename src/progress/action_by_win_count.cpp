/*
 * Turns changes of the win count into analytics events and a single rating request, listening
 * between OnEnable and OnDisable.
 */
#include "progress/action_by_win_count.h"

#include "core/log.h"

namespace GameComponents {

ActionByWinCount::ActionByWinCount(Deps deps) : deps_(std::move(deps)) {
    wired_ = deps_.winCount && deps_.prefs && deps_.internetConnected;
    if (!wired_)
        Packs::Log::Error(
            "Action By Win Count Is Missing The Win Count, The Preferences Or The Connection Test");
}

void ActionByWinCount::OnEnable() {
    if (!wired_) return;
    subscription_ = deps_.winCount->OnDataChanged.Scoped([this](int c) { OnWinCountChanged(c); });
}

void ActionByWinCount::OnDisable() {
    subscription_.Reset();
}

void ActionByWinCount::OnWinCountChanged(int c) {
    if (!wired_) return;
    for (const auto& e : deps_.events)
        if (e.count == c) OnAnalyticsEvent.Raise(e.eventName, c);
    if (deps_.prefs->GetInt(kAlreadyShowUserRateKey, 0) > 0) return;
    // Leaves the preference unset, so a later win can still ask.
    if (c < deps_.levelsWinThenShowRate || !deps_.internetConnected()) return;
    actionAskRate.Raise();
    deps_.prefs->SetInt(kAlreadyShowUserRateKey, 1);
}

}  // namespace GameComponents
