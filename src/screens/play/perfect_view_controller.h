#pragma once
// PerfectViewController: while enabled, answers the shared PerfectEvent by showing the overlay:
// WinShow with the passed picture for timeAnimWinEffect, WinPerfectShow with the perfect one for
// timeAnimWinPerfectEffect.

#include "core/event.h"
#include "engine/component.h"
#include "screens/play/perfect_event.h"
#include "screens/play/win_overlay_view.h"

namespace GameComponents {

class PerfectViewController : public Packs::Component {
  public:
    PerfectViewController(PerfectEvent& perfectEvent, WinOverlayView& overlay)
        : perfectEvent_(perfectEvent), overlay_(overlay) {}

    float timeAnimWinEffect = 1.2f;
    float timeAnimWinPerfectEffect = 1.0f;

  protected:
    void OnEnable() override {
        win_ = perfectEvent_.WinShow.Scoped([this]() { overlay_.showPassedEffect(timeAnimWinEffect); });
        perfect_ = perfectEvent_.WinPerfectShow.Scoped(
            [this]() { overlay_.showPassedPerfectEffect(timeAnimWinPerfectEffect); });
    }
    void OnDisable() override {
        win_ = {};
        perfect_ = {};
    }

  private:
    PerfectEvent& perfectEvent_;
    WinOverlayView& overlay_;
    Packs::Subscription win_;
    Packs::Subscription perfect_;
};

}  // namespace GameComponents
