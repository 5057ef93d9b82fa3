// pipework-levels render INDEX_TEXT LEVEL_TEXT LEVEL_ID
//
// Prints the level as text: dots, walls, holes and the solution colours (see LevelTextRenderer).
// Exit 2 when a file cannot be read, the level text is malformed or the pack has no such level.

#include <cstdio>
#include <string>
#include <vector>

#include "command.h"
#include "level_data/level_text_renderer.h"
#include "level_data/pack_files.h"

namespace {

int RunRender(const std::vector<std::string>& args) {
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: pipework-levels render INDEX_TEXT LEVEL_TEXT LEVEL_ID\n");
        return 2;
    }
    GameComponents::PackFiles pack;
    std::string error;
    if (!GameComponents::PackFiles::Load(args[0], args[1], 0, pack, error)) {
        std::fprintf(stderr, "pipework-levels render: %s\n", error.c_str());
        return 2;
    }
    const GameComponents::LevelData* level = pack.FindLevel(args[2]);
    if (!level) {
        std::fprintf(stderr, "pipework-levels render: %s has no level \"%s\"\n", args[1].c_str(),
                     args[2].c_str());
        return 2;
    }
    std::fputs(GameComponents::LevelTextRenderer::Render(*level).c_str(), stdout);
    return 0;
}

const Tools::CommandRegistrar kRender{"render", "render INDEX_TEXT LEVEL_TEXT LEVEL_ID",
                                      "print a level as text with its walls, holes and solution", &RunRender};

}  // namespace
