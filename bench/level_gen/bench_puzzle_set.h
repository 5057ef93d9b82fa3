#pragma once
// BenchPuzzleSet: the solver benchmark's puzzles (bench/level_gen/puzzles) with their known verdicts,
// read from the VERDICTS file. Each line names one puzzle and its verdict (unique, multiple or
// none):
//   NAME VERDICT              the plain-text puzzle NAME.txt
//   PACK@LEVEL_ID VERDICT     a level of the pack packs/PACK.txt + packs/PACK.json (hexagonal boards,
//                             walls: what the plain-text format cannot hold)
// Blank lines and lines starting with '#' are skipped.

#include <string>
#include <utility>
#include <vector>

#include "level_gen/grid_board.h"
#include "level_gen/level_solver.h"

namespace GameComponents {

struct BenchPuzzle {
    std::string name;   // as in VERDICTS
    std::string group;  // "square 10x10", "hex 11x11", ...
    GridBoard board;
    SolveVerdict verdict = SolveVerdict::Unknown;
    // For a level of a pack: the solution stored with it (the generator's lines); else empty.
    SolutionPaths storedLines;
    // Arguments of `pipework-levels solve` for this puzzle, relative to the puzzles folder.
    std::vector<std::string> solveArgs;
};

class BenchPuzzleSet {
  public:
    // The checked-in set of the source tree.
    static std::string DefaultFolder();

    // Reads every puzzle listed in `folder`/VERDICTS. False with a message on the first entry that
    // cannot be read (a missing file, a bad verdict, a puzzle that does not parse).
    bool Load(const std::string& folder, std::string& error);

    const std::vector<BenchPuzzle>& Puzzles() const { return puzzles_; }

    static std::string GroupOf(const GridBoard& board);
    // Every shipped level (assets/packs, packs in name order) that makes a solver board, with its id.
    static std::vector<std::pair<std::string, GridBoard>> ShippedBoards();
    // "unique", "multiple", "none" to a verdict; anything else is Unknown.
    static SolveVerdict ParseVerdict(const std::string& text);

  private:
    std::vector<BenchPuzzle> puzzles_;
};

}  // namespace GameComponents
