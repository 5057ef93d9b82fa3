#pragma once
// AutoPlayDriver: feeds finger steps (self-play of a level's solution, or a scripted drag) into the
// engine's input as window points, one step a frame, so they take the path of a real finger: the
// input's fingers, the board controller's hit test and the engine's pen calls.

#include <vector>

#include "engine/camera.h"
#include "engine/component.h"
#include "game_view/auto_play_solution.h"

namespace GameComponents {

class AutoPlayDriver : public Packs::Component {
  public:
    // A finger id no mouse or touch uses.
    static constexpr int kFingerId = 77;

    AutoPlayDriver(Packs::Camera& boardCamera, Packs::Node& boardNode)
        : camera_(boardCamera), board_(boardNode) {}

    void Play(std::vector<FingerStep> steps) { player_.Start(std::move(steps)); }
    void StopPlaying() { player_.Stop(); }
    bool Playing() const { return player_.Running(); }

    // A board point (board node local space) as window pixels, origin top-left, y down.
    Packs::Vector2 WindowPixels(Packs::Vector2 boardPoint) const;

  protected:
    void Update(float deltaTime) override;

  private:
    Packs::Camera& camera_;
    Packs::Node& board_;
    AutoPlaySolution player_;
};

}  // namespace GameComponents
