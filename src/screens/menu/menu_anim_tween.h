#pragma once
// MenuAnimTween: the main menu's intro. The logo springs up from the middle of the screen and rises
// to its place; then the centre panel slides up while its mode buttons pop in one after another;
// then the round buttons pop in. Timings, from StartAnimation:
//
//   0      logo at the bottom mark, scale 0.8, transparent; centre panel at its bottom mark; every
//          button at scale 0
//   0.2    logo scales to 1.25 over 1.5 s (elastic out)         -> ends at 1.7: the centre phase
//   0 - 1.2  logo fades in
//   1.0    logo scales to 1 over 1.5 s (cubic in-out; overlaps the first scale until 1.7)
//   1.2    logo rises to the top mark over 0.7 s (cubic in-out)
//   centre phase (t0 = end of the first logo tween):
//          panel rises to its top mark over 0.7 s after 0.5 s (circular out) -> the round phase
//          free play, daily, weekly, time trial, endless levels scale to 1 over 1 s (quadratic
//          out) after 0.2, 0.4, 0.6, 0.8, 1.0 s (the last ends before the round phase does)
//   round phase: settings at once, leaderboard after 0.15 s, store (when active) after 0.3 s,
//          achievements (when active) after 0.45 s, each to scale 1 over 0.8 s (easeOutTypeCircleBtn)
//
// During the intro the buttons do not take presses; Skip() (any key, or a click anywhere on the
// menu) puts everything at its final place at once. Buttons become pressable and animationDone is
// raised on the next frame after the intro ends or is skipped, so the key that skipped presses
// nothing.

#include <vector>

#include "core/event.h"
#include "engine/button.h"
#include "engine/component.h"
#include "engine/easing.h"
#include "engine/node.h"

namespace GameComponents {

class MenuAnimTween : public Packs::Component {
  public:
    struct Buttons {
        Packs::Node& freePlayButton;
        Packs::Node& dailyButton;
        Packs::Node& weeklyButton;
        Packs::Node& timeTrialButton;
        Packs::Node& storeButton;
        Packs::Node& topRankButton;
        Packs::Node& achievementButton;
        Packs::Node& settingButton;
        Packs::Node& endlessButton;
    };
    struct Deps {
        Packs::Node& logoGame;
        Packs::Node& logoPosTop;
        Packs::Node& logoPosBottom;
        Packs::Node& centerBtnView;
        Packs::Node& centerBtnViewPosTop;
        Packs::Node& centerBtnViewPosBottom;
        Buttons buttons;
    };

    explicit MenuAnimTween(Deps deps) : deps_(deps) {}

    Packs::Ease easeOutTypeCircleBtn = Packs::Ease::OutElastic;
    // Raised once the intro has ended (or was skipped) and the buttons take presses.
    Packs::Event<> animationDone;

    void StartAnimation();
    // Ends the intro at once with everything at its final place.
    void Skip();
    bool Animating() const { return animating_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update(float deltaTime) override;

  private:
    std::vector<Packs::Node*> AllButtons() const;
    std::vector<Packs::Node*> Targets() const;
    void CancelTweens();
    void StartCentrePhase();
    void StartRoundPhase();
    void SetLogoAlpha(float alpha);
    void SetButtonsInteractable(bool on);

    Deps deps_;
    Packs::Subscription keys_;
    bool animating_ = false;
    bool finishPending_ = false;
    int roundLeft_ = 0;
};

}  // namespace GameComponents
