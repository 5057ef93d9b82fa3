/*
 * Raises one event per call; without a score manager the light one goes out, and exactly four wins
 * still count as light.
 */
#include "game_view/show_win_caller.h"

namespace GameComponents {

void ShowWinCaller::ShowWinPopup() {
    const bool hasTops = cloudScoreManager_ && cloudScoreManager_->CachedTopCount() > 0;
    const int wins = winCount.Value();
    if (hasTops && wins > kMinWinsForFullScreen) {
        winGameFullEvent.Raise();
    } else {
        winGameLiteEvent.Raise();
    }
}

}  // namespace GameComponents
