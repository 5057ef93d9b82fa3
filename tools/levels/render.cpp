// pipework-levels render [OPTIONS] INDEX_TEXT LEVEL_TEXT LEVEL_ID
//
// Prints the level as text: dots, walls, holes and the solution colours (see LevelTextRenderer).
// Exit 2 when a file cannot be read, the level text is malformed, the pack has no such level or an
// option is unknown. Options start with "--"; further output forms join as options here.

#include <cstdio>
#include <string>
#include <vector>

#include "command.h"
#include "input_file.h"
#include "level_data/level_text_renderer.h"
#include "level_data/pack_files.h"
#include "picture_render.h"

namespace {

constexpr const char* kUsage =
    "usage: pipework-levels render [--svg FILE] [--png FILE] [--solution] INDEX_TEXT LEVEL_TEXT LEVEL_ID\n";

int RunRender(std::vector<std::string> args) {
    // --svg FILE, --png FILE and --solution draw pictures instead of the text.
    Tools::PictureRequest picture;
    std::string optionError;
    if (!Tools::TakePictureOptions(args, picture, optionError)) {
        std::fprintf(stderr, "pipework-levels render: %s\n%s", optionError.c_str(), kUsage);
        return 2;
    }
    std::vector<std::string> positional;
    for (const auto& arg : args) {
        if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
            std::fprintf(stderr, "pipework-levels render: unknown option %s\n%s", arg.c_str(), kUsage);
            return 2;
        }
        positional.push_back(arg);
    }
    if (positional.size() != 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    GameComponents::PackFiles pack;
    std::string error;
    if (!Tools::InputFile::LoadPack(
            positional[0], positional[1],
            picture.Wanted() ? Tools::InputFile::kMaxPictureSide : Tools::InputFile::kMaxBoardSide, pack,
            error)) {
        std::fprintf(stderr, "pipework-levels render: %s\n", error.c_str());
        return 2;
    }
    const GameComponents::LevelData* level = pack.FindLevel(positional[2]);
    if (!level) {
        std::fprintf(stderr, "pipework-levels render: %s has no level \"%s\"\n", positional[1].c_str(),
                     positional[2].c_str());
        return 2;
    }
    if (picture.Wanted()) return Tools::WritePictures(*level, picture);
    std::fputs(GameComponents::LevelTextRenderer::Render(*level).c_str(), stdout);
    return 0;
}

const Tools::CommandRegistrar kRender{
    "render", "render [--svg F] [--png F] [--solution] INDEX_TEXT LEVEL_TEXT LEVEL_ID",
    "print a level as text (or draw it) with its walls, holes and solution", &RunRender};

}  // namespace
