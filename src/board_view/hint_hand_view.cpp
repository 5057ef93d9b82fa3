/*
 * Update moves the hand while a separate task changes its alpha, so both can run at once. Hint
 * queues the points, Update removes each one as it is reached, and the emptied queue starts the
 * fade-out, which ends by deactivating the hand node so that the next Hint fades in again.
 */
#include "board_view/hint_hand_view.h"

#include <cmath>

#include "engine/engine.h"

namespace GameComponents {

float HintHandView::FrameTime() const {
    const Packs::Engine* engine = GetEngine();
    return engine ? static_cast<float>(engine->Clock().deltaTime()) : 0.0f;
}

void HintHandView::Hint(const std::vector<Packs::Vector2>* positions) {
    if (positions == nullptr || positions->empty()) {
        HideHandHintView();
        return;
    }
    const Packs::Vector2 first = positions->front();
    hand_.SetWorldPosition({first.x, first.y, 0});
    // The hand already stands on the first point, so only the rest are queued; a one-point list
    // leaves it resting there with no fade-out.
    positionsHint_.assign(positions->begin() + 1, positions->end());
    lastPos = first;
    ShowHandHintView();
    if (!hand_.ActiveSelf()) FadeHandViewShow(FadeDirection::In);
}

void HintHandView::ShowHandHintView() {
    GetNode().SetActive(true);
}

void HintHandView::HideHandHintView() {
    positionsHint_.clear();
    handSpr_.SetAlpha(1);
    GetNode().SetActive(false);
}

void HintHandView::FadeHandViewShow(FadeDirection fadeDirection) {
    // Two running fades would both write the alpha.
    fading_.Stop();
    if (fadeDirection == FadeDirection::In) hand_.SetActive(true);
    if (!IsActiveAndEnabled()) return;
    fading_ = StartTask(fadeDirection == FadeDirection::In ? FadeIn() : FadeOut());
}

void HintHandView::Update(float deltaTime) {
    if (positionsHint_.empty()) return;
    const Packs::Vector3 at = hand_.WorldPosition();
    const float dx = lastPos.x - at.x;
    const float dy = lastPos.y - at.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance > 0.01f) {
        // Capped so the hand cannot overshoot: at speed 3 and 0.02 s the step is 0.06, but with
        // 0.04 left it is 0.04.
        const float step = std::min(distance, handMoveSpeed * deltaTime);
        hand_.SetWorldPosition({at.x + dx / distance * step, at.y + dy / distance * step, 0});
        return;
    }
    const Packs::Vector2 next = positionsHint_.front();
    // Just after Hint, lastPos is the hand's own place, so nothing is popped and the front point
    // only becomes the target.
    if (std::hypot(next.x - at.x, next.y - at.y) <= 0.01f) positionsHint_.pop_front();
    if (positionsHint_.empty()) {
        FadeHandViewShow(FadeDirection::Out);
    } else {
        lastPos = positionsHint_.front();
    }
}

Packs::Task HintHandView::FadeIn() {
    hand_.SetActive(true);
    float alpha = 0;
    while (alpha <= 1) {
        handSpr_.SetAlpha(alpha);
        alpha += FrameTime() / fadeSpeed;
        co_await Packs::NextFrame();
    }
    // The loop ends once alpha passes 1 without drawing that value.
    handSpr_.SetAlpha(1);
}

Packs::Task HintHandView::FadeOut() {
    float alpha = 1;
    while (alpha >= 0) {
        handSpr_.SetAlpha(alpha);
        alpha -= FrameTime() / fadeSpeed;
        co_await Packs::NextFrame();
    }
    hand_.SetActive(false);
}

}  // namespace GameComponents
