#pragma once
// GameViewChangeEffect: the board transitions between levels.
//
// StartEffect2 (used when the session opens a level with an effect): after 0.1 s the action opens
// the new level; one frame later every active end dot and then every active cell pops in from
// scale 0 to 1 over effectTime, each started (index mod 5) x 0.01 s late. The last cell's tween
// ends the transition. StartEffect is the flip: the board turns edge-on about the vertical axis
// through its middle, the action runs at half time, and the board turns back.
// Both are ignored while a transition runs. The effect registers itself in the session whenever
// it is enabled.

#include <functional>
#include <vector>

#include "core/vector2.h"
#include "engine/component.h"
#include "engine/easing.h"
#include "engine/task.h"
#include "game_view/i_game_view_change_effect.h"

namespace GameComponents {

class GameViewInstance;

class GameViewChangeEffect : public Packs::Component, public IGameViewChangeEffect {
  public:
    struct Deps {
        Packs::Node& viewTransform;  // the board's root
        GameViewInstance& gameViewInstance;
        // The active end dots and the active cells of the board, in list order.
        std::function<std::vector<Packs::Node*>()> dotsTransformActive;
        std::function<std::vector<Packs::Node*>()> cellsTransformActive;
        // The open level's size (columns, rows), for the flip's pivot.
        std::function<Packs::Vector2()> levelSize;
    };

    static constexpr float kActionDelay = 0.1f;
    static constexpr float kStepDelay = 0.01f;

    explicit GameViewChangeEffect(Deps deps) : deps_(std::move(deps)) {}

    float effectTime = 0.35f;
    Packs::Ease easeOutType = Packs::Ease::OutElastic;

    void StartEffect2(std::function<void()> actionWhenMiddleFlip) override;
    void StartEffect(std::function<void()> actionWhenMiddleFlip);
    bool RunningEffect() const { return runningEffect_; }

  protected:
    void OnEnable() override;
    void Update(float deltaTime) override;
    void OnDisable() override;

  private:
    Packs::Task PopIn(std::function<void()> action);
    void EndFlip();

    Deps deps_;
    bool runningEffect_ = false;
    // The flip in progress.
    bool flipping_ = false;
    bool flipActionDone_ = false;
    float flipTime_ = 0;
    Packs::Vector3 flipStart_{};
    Packs::Vector3 flipScale_{1, 1, 1};
    Packs::Vector2 flipPivot_{};
    std::function<void()> flipAction_;
};

}  // namespace GameComponents
