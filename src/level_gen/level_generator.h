#pragma once
// Makes levels with exactly one solution.
//
// An attempt lays a random cover of the open cells with lines (a random Hamiltonian path grown and
// shuffled by back-bite moves, cut into pieces), then asks the solver whether that intended
// solution is the only one. While it is not, the solver's other solution is ruled out: by a wall
// on a step the other solution uses and the intended one does not (while the wall budget lasts),
// else by cutting an intended line in two where the two solutions differ (a new colour whose dots
// the other solution cannot satisfy). Finally lines whose ends touch are joined again, one pair at a
// time, as long as the level stays unique, down to the size's lowest colour count; when no join
// keeps it unique, the end cell of one line may pass to a touching line (within a budget), which
// opens new joins. A change that spoils uniqueness is usually seen by redrawing the few cells
// around it, which spares most solves.
// The result is accepted only when a fresh solve proves it unique and finds the intended lines.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "level_gen/grid_board.h"
#include "level_gen/level_solver.h"

namespace GameComponents {

// The game's dot themes hold 16 colours and clamp larger colour indexes to the last one, so no level
// may have more colours than that unless asked for explicitly.
inline constexpr int kMaxColors = 16;

// A redraw of the few cells around a change finds most other solutions far sooner than a solve of
// the whole board. None: every question goes to the solver. Joins: a join or line-end move that a
// redraw shows to spoil uniqueness is refused without a solve; the levels are the same as with None.
// All: besides, the other solution that a wall or cut must rule out is taken from a redraw when one
// is found, which makes other levels from the same seeds (the shipped packs use Joins).
enum class Redraws { None = 0, Joins = 1, All = 2 };

struct GeneratorOptions {
    GridKind kind = GridKind::Square;
    int cols = 5;
    int rows = 5;
    int walls = 0;         // walls to place between open cells
    int holes = 0;         // locked cells
    int minColors = 0;     // 0: chosen from the board size
    int maxColors = 0;     // 0: chosen from the board size, at most kMaxColors
    int minLineCells = 0;  // 0: 3, or 2 on the smallest boards
    int maxAttempts = 3000;
    int shiftBudget = 0;             // line-end moves allowed while joining; more means fewer colours, slower
    int64_t conflictLimit = 400000;  // per SAT call; a level hitting it is dropped
    // Where the generator looks for another solution by redrawing a few cells before it solves the
    // whole board (see Redraws).
    Redraws redraws = Redraws::Joins;
};

struct GeneratedLevel {
    GridBoard board;
    SolutionPaths paths;     // per colour, start dot first; colours in reading order of their start dot
    int64_t difficulty = 0;  // DifficultyRater score
    int attempts = 0;
};

class LevelGenerator {
  public:
    explicit LevelGenerator(GeneratorOptions options);

    // Deterministic: the same options and seed give the same level. While *cancel (optional, set by
    // another thread) is true it gives up soon, within one solver call, with nullopt.
    std::optional<GeneratedLevel> Generate(uint64_t seed, const std::atomic<bool>* cancel = nullptr) const;

    // Level i of a run comes from a seed derived from (seed, i), so the result does not depend on
    // the number of threads. `progress` (optional) is called with the count done, from any thread
    // but never concurrently.
    std::vector<std::optional<GeneratedLevel>> GenerateMany(
        int count, uint64_t seed, int threads, const std::function<void(int)>& progress = {}) const;

    const GeneratorOptions& Options() const { return options_; }

  private:
    GeneratorOptions options_;
};

}  // namespace GameComponents
