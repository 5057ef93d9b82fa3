/*
 * Turns puzzle text into a square board with paired dots, and a solution back into text. Parsing
 * measures the rows, replaces the board, then places the dots in one reading-order pass, where a
 * character's index in the symbol list becomes its colour number. Rendering relies on that
 * numbering, so its paths must belong to the board parsed last.
 */
#include "level_gen/text_puzzle.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace GameComponents {

bool TextPuzzle::Parse(const std::string& text, std::string& error, int maxSide) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // std::getline splits at the newline alone, so with CRLF text the carriage return would
        // count as an extra column.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (lines.empty()) {
        error = "the puzzle has no rows";
        return false;
    }
    size_t cols = 0;
    // The widest row sets the width; a shorter row is accepted, and its missing cells get no dot.
    for (const auto& l : lines) cols = std::max(cols, l.size());
    if (cols == 0) {
        error = "the puzzle has no columns";
        return false;
    }
    if (maxSide > 0 && (cols > static_cast<size_t>(maxSide) || lines.size() > static_cast<size_t>(maxSide))) {
        error = "the puzzle is " + std::to_string(cols) + "x" + std::to_string(lines.size()) +
                ", more than the limit of " + std::to_string(maxSide) + " a side";
        return false;
    }
    // A failure before this point keeps the previous board and symbols; a later one leaves the new
    // ones partly filled.
    board_ = GridBoard(GridKind::Square, static_cast<int>(cols), static_cast<int>(lines.size()));
    symbols_.clear();
    std::vector<int> seen;
    for (size_t r = 0; r < lines.size(); ++r) {
        for (size_t c = 0; c < lines[r].size(); ++c) {
            const char ch = lines[r][c];
            if (!std::isalnum(static_cast<unsigned char>(ch))) continue;
            // With rows "AB" and "BA", A becomes colour 0 and B colour 1, and the second row
            // supplies both end dots.
            const auto it = std::find(symbols_.begin(), symbols_.end(), ch);
            const int cell = board_.Id(static_cast<int>(r), static_cast<int>(c));
            if (it == symbols_.end()) {
                symbols_.push_back(ch);
                seen.push_back(1);
                board_.SetDot(cell, static_cast<int>(symbols_.size()) - 1, GridBoard::kDotStart);
            } else {
                const int color = static_cast<int>(it - symbols_.begin());
                if (++seen[color] > 2) {
                    error = std::string("the character '") + ch + "' appears more than twice";
                    return false;
                }
                board_.SetDot(cell, color, GridBoard::kDotEnd);
            }
        }
    }
    for (size_t k = 0; k < symbols_.size(); ++k) {
        // A third occurrence has already failed above, so a count other than 2 is 1 here.
        if (seen[k] != 2) {
            error = std::string("the character '") + symbols_[k] + "' appears only once";
            return false;
        }
    }
    return true;
}

std::string TextPuzzle::Render(const SolutionPaths& paths) const {
    std::vector<char> grid(static_cast<size_t>(board_.CellCount()), '.');
    for (size_t k = 0; k < paths.size() && k < symbols_.size(); ++k) {
        for (int cell : paths[k]) grid[cell] = symbols_[k];
    }
    std::string out;
    for (int r = 0; r < board_.Rows(); ++r) {
        for (int c = 0; c < board_.Cols(); ++c) out += grid[board_.Id(r, c)];
        out += '\n';
    }
    return out;
}

}  // namespace GameComponents
