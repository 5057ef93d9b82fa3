#pragma once
// The plain-text puzzle format: one line per row of a square board, each dot a letter or digit
// (the same character twice per colour), any other character an empty cell. Colours are numbered in
// the order their character first appears (reading order); the first occurrence is the start dot.

#include <string>
#include <vector>

#include "level_gen/grid_board.h"
#include "level_gen/level_solver.h"

namespace GameComponents {

class TextPuzzle {
  public:
    // Parses `text`; false with a message in `error` when it is not a puzzle, or when maxSide > 0
    // and the board would be wider or taller than that.
    bool Parse(const std::string& text, std::string& error, int maxSide = 0);

    const GridBoard& Board() const { return board_; }
    // The character of each colour.
    const std::vector<char>& Symbols() const { return symbols_; }

    // The solution as a grid of the dots' characters, one line per row.
    std::string Render(const SolutionPaths& paths) const;

  private:
    GridBoard board_;
    std::vector<char> symbols_;
};

}  // namespace GameComponents
