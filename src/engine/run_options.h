#pragma once
// RunOptions: the game binary's command line.
//   --offscreen            no window: SDL's offscreen video with the software renderer, dummy audio
//   --fixed-step SECONDS   every frame advances the clock by exactly this much
//   --frames N             quit after N frames
//   --script FILE          scripted input (see ScriptPlayer)
//   --screenshot PATH      save the last frame as a PNG at exit
//   --data-dir DIR         the persistent data folder instead of the platform's
//   --window WxH           the window's first size (offscreen too), e.g. 1280x720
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
    int windowWidth = 0;  // 0: the host's default size
    int windowHeight = 0;
    bool help = false;

    // nullopt with `error` set for bad arguments.
    static std::optional<RunOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::optional<RunOptions> Parse(int argc, char** argv, std::string& error);
    static const char* Usage();

    // Window sizes the options and scripts accept, per side.
    static constexpr int kMinWindowSide = 64;
    static constexpr int kMaxWindowSide = 8192;
    // "WxH" (or "WXH"): true with both sides whole numbers inside the accepted range.
    static bool ParseWindowSize(const std::string& text, int& width, int& height);
    static bool ValidWindowSide(long long side) { return side >= kMinWindowSide && side <= kMaxWindowSide; }
};

}  // namespace Packs
