#pragma once
// ButtonReward: a watch-an-ad button. While enabled it tells the scene whether a rewarded ad is
// ready (onRewardReady / onRewardNotReady), again at every loaded reward; ShowReward() shows the
// ad with the button's five outcome callbacks. Outcomes arriving after the button is gone are
// dropped.

#include <memory>

#include "core/event.h"
#include "services/i_ads_manager.h"

namespace Packs {

class ButtonReward {
  public:
    explicit ButtonReward(IAdsManager& adsManager) : adsManager_(adsManager) {}

    void OnEnable();
    void OnDisable();
    void ShowReward();

    Event<> onRewardNotReady;
    Event<> onRewardReady;
    Event<> onRewardOpen;
    Event<> onRewardFailedOpen;
    Event<> onRewardClosed;
    Event<> onRewardSuccess;
    Event<> onRewardCancel;

  private:
    void Refresh();
    AdCallback Forward(Event<>& event);

    IAdsManager& adsManager_;
    Subscription loadedSubscription_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace Packs
