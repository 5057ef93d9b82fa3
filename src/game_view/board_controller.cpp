#include "game_view/board_controller.h"

#include "core/log.h"
#include "engine/engine.h"

namespace GameComponents {

Packs::Vector2 BoardController::BoardPoint(const Packs::Finger& finger) const {
    const Packs::Vector3 world = finger.GetWorldPosition(kFingerDepth, camera_);
    return GetNode().InverseTransformPoint(world).xy();
}

void BoardController::OnEnable() {
    gameView_.OnEnable();
    Packs::Input* source = input_;
    if (!source && GetEngine()) source = &GetEngine()->GetInput();
    if (!source) {
        Packs::Log::Warning("Board Controller Has No Input");
        return;
    }
    down_ = source->OnFingerDown.Scoped(
        [this](const Packs::Finger& f) { gameView_.OnFingerDown(BoardPoint(f), f.isOverGui); });
    // Every move is handed on, also when several and the lift come in one frame, so the stroke
    // follows the way the finger went; the frame's update follows a finger that stays still while
    // the board moves under it.
    move_ = source->OnFingerMove.Scoped(
        [this](const Packs::Finger& f) { gameView_.OnFingerUpdate(BoardPoint(f)); });
    update_ = source->OnFingerUpdate.Scoped(
        [this](const Packs::Finger& f) { gameView_.OnFingerUpdate(BoardPoint(f)); });
    up_ = source->OnFingerUp.Scoped([this](const Packs::Finger& f) { gameView_.OnFingerUp(BoardPoint(f)); });
}

void BoardController::OnDisable() {
    down_.Reset();
    move_.Reset();
    update_.Reset();
    up_.Reset();
    gameView_.OnDisable();
}

}  // namespace GameComponents
