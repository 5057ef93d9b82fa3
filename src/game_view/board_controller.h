#pragma once
// BoardController: the board controller as a scene component. It sits on the board's root node,
// enables the GameView with itself (the controller then registers in the session), and hands every
// finger of the input to it: a finger's world point at depth 10 in front of the board camera, in the
// board node's local space, at its down, at each of its moves, once a frame, and at its lift.

#include "core/event.h"
#include "engine/camera.h"
#include "engine/component.h"
#include "engine/finger.h"
#include "engine/input.h"
#include "game_view/game_view.h"

namespace GameComponents {

class BoardController : public Packs::Component {
  public:
    static constexpr float kFingerDepth = 10.0f;

    // Listens to `input`, or to the engine's input when it is null (optional).
    BoardController(GameView& gameView, Packs::Camera& boardCamera, Packs::Input* input = nullptr)
        : gameView_(gameView), camera_(boardCamera), input_(input) {}
    // The board views bound to the controller go with this scene.
    ~BoardController() override { gameView_.UnbindViews(); }

    GameView& View() { return gameView_; }
    // The finger's point on the board plane, in the board node's local space.
    Packs::Vector2 BoardPoint(const Packs::Finger& finger) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    GameView& gameView_;
    Packs::Camera& camera_;
    Packs::Input* input_;  // optional
    Packs::Subscription down_, move_, update_, up_;
};

}  // namespace GameComponents
