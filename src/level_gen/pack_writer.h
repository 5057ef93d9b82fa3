#pragma once
// Writes level packs in the game's two texts: the index text ("id|idPage|cellType," per level) and
// the level text (a JSON array of level objects, one level per line). Only values that differ from
// the reader's defaults are written. Each colour's cells are listed in line order, start dot first,
// so the level model derives exactly the generator's line; locked cells follow in id order.
//
// PackReader reads such a level text back (for appending boards to a pack); it understands only the
// keys this writer produces.

#include <string>
#include <vector>

#include "level_gen/grid_board.h"
#include "level_gen/level_solver.h"

namespace GameComponents {

struct PackLevel {
    std::string id;
    int page = 0;
    GridBoard board;
    SolutionPaths paths;  // per colour index (colours are 0 … n−1 in idLineColors order)
};

class PackWriter {
  public:
    static std::string IndexText(const std::vector<PackLevel>& levels);
    static std::string LevelText(const std::vector<PackLevel>& levels);
    static std::string LevelObject(const PackLevel& level);

    // Writes DIR/NAME.txt and DIR/NAME.json; false with a message on an I/O failure.
    static bool Write(const std::string& dir, const std::string& name, const std::vector<PackLevel>& levels,
                      std::string& error);
};

class PackReader {
  public:
    // Reads a level text written by PackWriter; false with a message when it cannot.
    static bool Read(const std::string& levelText, std::vector<PackLevel>& levels, std::string& error);
    static bool ReadFile(const std::string& path, std::vector<PackLevel>& levels, std::string& error);

  private:
    static bool ReadChecked(const std::string& levelText, std::vector<PackLevel>& levels, std::string& error);
};

}  // namespace GameComponents
