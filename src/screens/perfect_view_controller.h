#pragma once
// PerfectViewController: while enabled, answers the shared PerfectEvent by showing the overlay:
// WinShow with the passed picture for timeAnimWinEffect, WinPerfectShow with the perfect one for
// timeAnimWinPerfectEffect.

#include "core/event.h"
#include "engine/component.h"
#include "screens/perfect_event.h"
#include "screens/win_effect_view.h"

namespace Packs {

class PerfectViewController : public Component {
  public:
    PerfectViewController(PerfectEvent& perfectEvent, WinEffectView& winEffectView)
        : perfectEvent_(perfectEvent), winEffectView_(winEffectView) {}

    float timeAnimWinEffect = 1.2f;
    float timeAnimWinPerfectEffect = 1.0f;

  protected:
    void OnEnable() override {
        win_ = perfectEvent_.WinShow.Scoped([this]() { winEffectView_.showPassedEffect(timeAnimWinEffect); });
        perfect_ = perfectEvent_.WinPerfectShow.Scoped(
            [this]() { winEffectView_.showPassedPerfectEffect(timeAnimWinPerfectEffect); });
    }
    void OnDisable() override {
        win_ = {};
        perfect_ = {};
    }

  private:
    PerfectEvent& perfectEvent_;
    WinEffectView& winEffectView_;
    Subscription win_;
    Subscription perfect_;
};

}  // namespace Packs
