/*
 * Converts fingers to board points and forwards them to the GameView between OnEnable and
 * OnDisable.
 */
#include "main/board_controller.h"

#include "engine/engine.h"

namespace GameComponents {

Packs::Vector2 BoardController::BoardPoint(const Packs::Finger& finger) const {
    const Packs::Vector3 world = finger.GetWorldPosition(kFingerDepth, camera_);
    return GetNode().InverseTransformPoint(world).xy();
}

void BoardController::OnEnable() {
    // The view is enabled before the first subscription and disabled after the last is dropped, so
    // no finger event is forwarded to it outside that span.
    gameView_.OnEnable();
    down_ = touches_.onFingerDown.Scoped(
        [this](const Packs::Finger& f) { gameView_.OnFingerDown(BoardPoint(f), f.isOverGui); });
    update_ = touches_.onFingerUpdate.Scoped(
        [this](const Packs::Finger& f) { gameView_.OnFingerUpdate(BoardPoint(f)); });
    up_ = touches_.onFingerUp.Scoped([this](const Packs::Finger&) { gameView_.OnFingerUp(); });
}

void BoardController::OnDisable() {
    down_.Reset();
    update_.Reset();
    up_.Reset();
    gameView_.OnDisable();
}

}  // namespace GameComponents
