#pragma once
// Outside files read by the level tools, with limits: only regular files are read (a FIFO or a
// device is refused before it is opened, so nothing blocks), a file larger than the limit is refused
// without being read, and boards wider or taller than a limit are refused. Every refusal is a plain
// message; the commands then exit with 2.

#include <cstddef>
#include <string>

#include "level_data/pack_files.h"

namespace Tools {

class InputFile {
  public:
    static constexpr std::size_t kMaxPuzzleBytes = 4u << 20;  // a plain-text puzzle
    static constexpr std::size_t kMaxPackBytes = 16u << 20;   // an index or a level text of a pack
    static constexpr int kMaxBoardSide = 1000;                // solve and validate
    static constexpr int kMaxPictureSide = 200;               // render --svg/--png and play

    // The whole file, or false with a message naming the file.
    static bool Read(const std::string& path, std::size_t maxBytes, std::string& text, std::string& error);

    // A pack read with the limits above; every level must fit within maxSide × maxSide.
    static bool LoadPack(const std::string& indexPath, const std::string& levelPath, int maxSide,
                         GameComponents::PackFiles& out, std::string& error);

    // Whether a board of cols × rows is within maxSide a side; else false with a message.
    static bool SidesFit(int cols, int rows, int maxSide, std::string& error);
};

}  // namespace Tools
