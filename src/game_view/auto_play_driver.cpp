/*
 * Sends one step per frame whatever the elapsed time, converting its board point only then, so
 * playback follows a board or camera that moves meanwhile.
 */
#include "game_view/auto_play_driver.h"

#include "engine/engine.h"

namespace GameComponents {

Packs::Vector2 AutoPlayDriver::WindowPixels(Packs::Vector2 boardPoint) const {
    const Packs::Vector3 world = board_.TransformPoint(Packs::Vector3(boardPoint, 0.0f));
    const Packs::Vector3 screen = camera_.WorldToScreenPoint(world);
    // Flips y to run downward: at height 600, y 450 becomes 150.
    return {screen.x, camera_.PixelSize().y - screen.y};
}

void AutoPlayDriver::Update(float /*deltaTime*/) {
    if (!player_.Running()) return;
    Packs::Engine* engine = GetEngine();
    if (!engine) return;
    // Next() advances the player, so a frame without an engine must return first or lose a step.
    const FingerStep& step = player_.Next();
    Packs::FingerAction action = Packs::FingerAction::Move;
    if (step.kind == FingerStep::Kind::Down) action = Packs::FingerAction::Down;
    if (step.kind == FingerStep::Kind::Up) action = Packs::FingerAction::Up;
    engine->GetInput().QueueFinger(action, kFingerId, WindowPixels(step.boardPoint));
}

}  // namespace GameComponents
