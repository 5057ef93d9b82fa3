#pragma once
// WinOverlayView: the full-screen win overlay (board_view's WinEffectView is the board's own
// badge). It fades the "passed" or the "perfect" picture in over half the time and out over the
// other half. passedViewEvent / passedPerfectViewEvent tell the scene which of the two pictures to
// show (true) or hide (false); both are raised with false when the overlay is created and when an
// animation ends. A second call restarts from alpha 0 with its own duration.

#include <vector>

#include "core/event.h"
#include "engine/component.h"
#include "engine/image.h"
#include "engine/task.h"
#include "engine/text.h"

namespace GameComponents {

class WinOverlayView : public Packs::Component {
  public:
    static constexpr float kPassedAlpha = 0.95f;
    static constexpr float kPerfectAlpha = 0.8f;

    std::vector<Packs::Image*> winImg;
    std::vector<Packs::Image*> winPerfectImg;
    Packs::Text* textPerfectImg = nullptr;  // optional
    Packs::Event<bool> passedViewEvent;
    Packs::Event<bool> passedPerfectViewEvent;
    float timeAnim = 1.0f;

    void showPassedEffect(float timeSeconds);
    void showPassedPerfectEffect(float timeSeconds);
    void ShowEffect(float timeSeconds);

    bool isWinPerfect() const { return isWinPerfect_; }
    bool Running() const { return running_.IsRunning(); }

    // 3s^2 - 2s^3 of s clamped to 0 ... 1.
    static float SmoothStep(float s);

  protected:
    void Awake() override;

  private:
    Packs::Task Animate(float timeSeconds);
    void SetAlphas(float s);

    bool isWinPerfect_ = false;
    Packs::TaskHandle running_;
};

}  // namespace GameComponents
