#pragma once
// render --svg FILE / --png FILE [--solution]: pictures of a level (see GameComponents::BoardPicture).

#include <string>
#include <vector>

#include "level_data/level_data.h"

namespace Tools {

struct PictureRequest {
    std::string svgPath;
    std::string pngPath;
    bool solution = false;
    bool Wanted() const { return !svgPath.empty() || !pngPath.empty(); }
};

// Takes --svg FILE, --png FILE and --solution out of `args`; false with a message on a bad option.
bool TakePictureOptions(std::vector<std::string>& args, PictureRequest& request, std::string& error);

// Writes the requested pictures; the exit code (0, or 2 when the level or a file cannot be used).
int WritePictures(const GameComponents::LevelData& level, const PictureRequest& request);

}  // namespace Tools
