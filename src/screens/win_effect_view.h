#pragma once
// WinEffectView (overlay): fades the "passed" or the "perfect" picture in over half the time and
// out over the other half. passedViewEvent / passedPerfectViewEvent tell the scene which of the
// two pictures to show (true) or hide (false); both are raised with false when the overlay is
// created and when an animation ends. A second call restarts from alpha 0 with its own duration.

#include <vector>

#include "core/event.h"
#include "engine/component.h"
#include "engine/image.h"
#include "engine/task.h"
#include "engine/text.h"

namespace Packs {

class WinEffectView : public Component {
  public:
    static constexpr float kPassedAlpha = 0.95f;
    static constexpr float kPerfectAlpha = 0.8f;

    std::vector<Image*> winImg;
    std::vector<Image*> winPerfectImg;
    Text* textPerfectImg = nullptr;  // optional
    Event<bool> passedViewEvent;
    Event<bool> passedPerfectViewEvent;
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
    Task Animate(float timeSeconds);
    void SetAlphas(float s);

    bool isWinPerfect_ = false;
    TaskHandle running_;
};

}  // namespace Packs
