/*
 * Turns the ad manager's readiness and outcomes into the button's own events, refreshing on enable
 * and at each loaded reward until disabled.
 */
#include "services/button_reward.h"

namespace Packs {

void ButtonReward::OnEnable() {
    Refresh();
    loadedSubscription_ = adsManager_.OnRewardLoaded().Scoped([this] { Refresh(); });
}

void ButtonReward::OnDisable() {
    loadedSubscription_.Reset();
}

void ButtonReward::Refresh() {
    if (adsManager_.RewardVideoReady()) {
        onRewardReady.Raise();
    } else {
        onRewardNotReady.Raise();
    }
}

AdCallback ButtonReward::Forward(Event<>& event) {
    // The manager may keep the callback longer than the button lives; once life_ has expired, the
    // event reference dangles and must not be used.
    std::weak_ptr<int> weak = life_;
    return [weak, &event] {
        if (!weak.expired()) event.Raise();
    };
}

void ButtonReward::ShowReward() {
    adsManager_.ShowReward(Forward(onRewardOpen), Forward(onRewardFailedOpen), Forward(onRewardClosed),
                           Forward(onRewardCancel), Forward(onRewardSuccess));
}

}  // namespace Packs
