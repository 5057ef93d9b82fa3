#pragma once
// RunOptions: the game binary's command line.
//   --offscreen            no window: SDL's offscreen video with the software renderer, dummy audio
//   --fixed-step SECONDS   every frame advances the clock by exactly this much
//   --frames N             quit after N frames
//   --script FILE          scripted input (see ScriptPlayer)
//   --screenshot PATH      save the last frame as a PNG at exit
//   --data-dir DIR         the persistent data folder instead of the platform's
//   --demo                 start the widget demo scene
//   --test-scene           start the engine's small test scene
//   --help

#include <optional>
#include <string>
#include <vector>

namespace Packs {

struct RunOptions {
    bool offscreen = false;
    double fixedStep = 0;
    long long frames = 0;  // 0: until quit
    std::string scriptPath;
    std::string screenshotPath;
    std::string dataDir;
    bool demo = false;
    bool testScene = false;
    bool help = false;

    // nullopt with `error` set for bad arguments.
    static std::optional<RunOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::optional<RunOptions> Parse(int argc, char** argv, std::string& error);
    static const char* Usage();
};

}  // namespace Packs
