/*
 * Runs a caller's action inside a visual transition. StartEffect turns the whole view about a
 * vertical axis, stepped by Update, with the action at half time; StartEffect2 starts a task that
 * calls the action and then pops dots and cells up from zero scale. Both share runningEffect_, so
 * a start during a transition is ignored and its action is not called. While the component is
 * inactive, the action runs at once without animation.
 */
#include "board_view/game_view_change_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/tweens.h"
#include "game_view/game_view_instance.h"

namespace GameComponents {

void GameViewChangeEffect::OnEnable() {
    deps_.gameViewInstance.RegisterChangeEffect(this);
}

void GameViewChangeEffect::OnDisable() {
    // Restores the stored pose; otherwise the view would stay squeezed at the angle where the turn
    // stopped.
    if (flipping_) EndFlip();
    // Tasks stop with the component; a transition cut short must not block the next one.
    runningEffect_ = false;
}

void GameViewChangeEffect::StartEffect2(std::function<void()> actionWhenMiddleFlip) {
    if (runningEffect_) return;
    if (!IsActiveAndEnabled()) {
        // Not on screen: open at once.
        if (actionWhenMiddleFlip) actionWhenMiddleFlip();
        return;
    }
    runningEffect_ = true;
    StartTask(PopIn(std::move(actionWhenMiddleFlip)));
}

// The action is taken by value so that the coroutine owns it after StartEffect2 has returned.
Packs::Task GameViewChangeEffect::PopIn(std::function<void()> action) {
    co_await Packs::Seconds(kActionDelay);
    if (action) action();
    // The node lists are read only after the action and this wait, so they reflect what the action
    // left active.
    co_await Packs::NextFrame();
    co_await Packs::EndOfFrame();

    Packs::Engine* engine = GetEngine();
    if (engine == nullptr) {
        runningEffect_ = false;
        co_return;
    }
    Packs::Tweens& tweens = engine->GetTweens();
    auto pop = [&](Packs::Node& node, int index) {
        // An older tween on the node is cancelled first, or two would write its scale. The zero
        // scale keeps the node unseen during its delay.
        tweens.Cancel(&node);
        node.SetLocalScale(0.0f);
        return tweens.Scale(node, {1, 1, 1}, effectTime)
            .From(Packs::Vector3{0, 0, 0})
            .SetDelay(static_cast<float>(index % 5) * kStepDelay)
            .SetEase(easeOutType);
    };
    const std::vector<Packs::Node*> dots =
        deps_.dotsTransformActive ? deps_.dotsTransformActive() : std::vector<Packs::Node*>{};
    for (std::size_t i = 0; i < dots.size(); ++i) pop(*dots[i], static_cast<int>(i));
    const std::vector<Packs::Node*> cells =
        deps_.cellsTransformActive ? deps_.cellsTransformActive() : std::vector<Packs::Node*>{};
    for (std::size_t j = 0; j < cells.size(); ++j) {
        Packs::TweenHandle handle = pop(*cells[j], static_cast<int>(j));
        // Only the last cell's tween ends the transition; dots do not hold it open.
        if (j + 1 == cells.size()) handle.OnComplete([this]() { runningEffect_ = false; });
    }
    // No active cell view: the transition is over at once.
    if (cells.empty() || !cells.back()->ActiveInHierarchy()) runningEffect_ = false;
}

void GameViewChangeEffect::StartEffect(std::function<void()> actionWhenMiddleFlip) {
    if (runningEffect_) return;
    if (!IsActiveAndEnabled()) {
        if (actionWhenMiddleFlip) actionWhenMiddleFlip();
        return;
    }
    runningEffect_ = true;
    flipping_ = true;
    flipActionDone_ = false;
    flipTime_ = 0;
    flipAction_ = std::move(actionWhenMiddleFlip);
    flipStart_ = deps_.viewTransform.LocalPosition();
    flipScale_ = deps_.viewTransform.LocalScale();
    const Packs::Vector2 size = deps_.levelSize ? deps_.levelSize() : Packs::Vector2{1, 1};
    // A 5 by 4 level gives (2, 1.5), the middle of cells placed at 0 to 4 and 0 to 3.
    flipPivot_ = {(size.x - 1) * 0.5f, (size.y - 1) * 0.5f};
}

void GameViewChangeEffect::Update(float deltaTime) {
    if (!flipping_) return;
    flipTime_ += deltaTime;
    // The floor avoids dividing by zero when effectTime is 0.
    const float total = std::max(effectTime, 1e-4f);
    // Checked before the end test, so a single long frame that covers the whole flip still calls
    // the action, once.
    if (!flipActionDone_ && flipTime_ / total >= 0.5f) {
        flipActionDone_ = true;
        if (flipAction_) flipAction_();
    }
    if (flipTime_ >= total) {
        EndFlip();
        return;
    }
    // 0 degrees at the start, 90 (edge-on) at half time, back to 0 at the end.
    const float angle = 90.0f - std::abs(std::min(180.0f * flipTime_ / total, 180.0f) - 90.0f);
    // At a quarter and at three quarters of the time the angle is 45 degrees and the width about
    // 0.71 of the original.
    const float turn = std::cos(angle * 3.14159265f / 180.0f);
    // Turning about the vertical axis through the pivot: x distances from it shrink by cos.
    Packs::Vector3 position = flipStart_;
    position.x = flipPivot_.x + (flipStart_.x - flipPivot_.x) * turn;
    deps_.viewTransform.SetLocalPosition(position);
    deps_.viewTransform.SetLocalScale({flipScale_.x * turn, flipScale_.y, flipScale_.z});
}

void GameViewChangeEffect::EndFlip() {
    // Writes back the stored pose instead of a computed one, so repeated flips build up no
    // rounding error.
    deps_.viewTransform.SetLocalPosition(flipStart_);
    deps_.viewTransform.SetLocalScale(flipScale_);
    flipping_ = false;
    runningEffect_ = false;
    // Releases whatever the action captured.
    flipAction_ = nullptr;
}

}  // namespace GameComponents
