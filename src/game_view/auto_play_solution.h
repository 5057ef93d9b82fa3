#pragma once
// AutoPlaySolution: plays a level's solution as finger steps, one cell per step: for every colour
// in idLineColors order, a finger down on its start dot, a move to each next cell of its solution
// and a finger up. The steps are board positions; whoever feeds them to the input turns them into
// window points, so they travel the same path as a player's finger (fingers, hit test, pen calls).
// It is also the developer operation "play a level's solution automatically".

#include <cstddef>
#include <vector>

#include "core/vector2.h"
#include "level_data/level_data.h"

namespace GameComponents {

struct FingerStep {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    Packs::Vector2 boardPoint;
    bool operator==(const FingerStep&) const = default;
};

class AutoPlaySolution {
  public:
    // The steps of the whole solution of the level.
    static std::vector<FingerStep> SolutionSteps(const LevelData& level);
    // The steps of one drag through the given cells (ids) of the level; unknown ids are skipped.
    static std::vector<FingerStep> DragSteps(const LevelData& level, const std::vector<int>& cellIds);

    void Start(std::vector<FingerStep> steps);
    void Stop() { steps_.clear(), next_ = 0; }
    bool Running() const { return next_ < steps_.size(); }
    // The next step; only while running.
    const FingerStep& Next() { return steps_[next_++]; }
    std::size_t Remaining() const { return steps_.size() - next_; }

  private:
    std::vector<FingerStep> steps_;
    std::size_t next_ = 0;
};

}  // namespace GameComponents
