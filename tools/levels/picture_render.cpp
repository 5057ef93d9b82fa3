#include "picture_render.h"

#include <cstdio>
#include <fstream>

#include "level_gen/board_picture.h"
#include "level_gen/level_board.h"

namespace Tools {

bool TakePictureOptions(std::vector<std::string>& args, PictureRequest& request, std::string& error) {
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--solution") {
            request.solution = true;
        } else if (args[i] == "--svg" || args[i] == "--png") {
            // The next word is taken as the file name whatever it looks like; a repeated option
            // replaces the earlier name.
            if (i + 1 >= args.size()) {
                error = args[i] + " needs a file name";
                return false;
            }
            (args[i] == "--svg" ? request.svgPath : request.pngPath) = args[i + 1];
            ++i;
        } else {
            rest.push_back(args[i]);
        }
    }
    // Checked after the loop so that --solution may stand before or after the option it belongs
    // to.
    if (request.solution && !request.Wanted()) {
        error = "--solution goes with --svg or --png";
        return false;
    }
    args = rest;
    return true;
}

namespace {
bool Save(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Closing flushes the buffered bytes, so a write error that shows up only then is still seen
    // by the test below.
    out.close();
    if (!out) std::fprintf(stderr, "pipework-levels render: cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}
}  // namespace

int WritePictures(const GameComponents::LevelData& level, const PictureRequest& request) {
    GameComponents::GridBoard board;
    std::string error;
    if (!GameComponents::LevelBoard::FromLevel(level, board, error)) {
        std::fprintf(stderr, "pipework-levels render: level %s cannot be drawn: %s\n", level.id.c_str(),
                     error.c_str());
        return 2;
    }
    const GameComponents::SolutionPaths lines = GameComponents::LevelBoard::DerivedLines(level);
    const GameComponents::BoardPicture picture(board, request.solution ? &lines : nullptr);
    if (!request.svgPath.empty() && !Save(request.svgPath, picture.Svg())) return 2;
    if (!request.pngPath.empty() &&
        !Save(request.pngPath,
              GameComponents::BoardPicture::Png(picture.Rgba(), picture.Width(), picture.Height()))) {
        return 2;
    }
    return 0;
}

}  // namespace Tools
