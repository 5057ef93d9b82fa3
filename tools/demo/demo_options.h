#pragma once
// DemoOptions: pipework-demo's own command line before the engine's run options.
//   --test-scene   the engine's test scene instead of the screen kit's demo
// Everything else is handed on to RunOptions.

#include <string>
#include <vector>

namespace Packs {

struct DemoOptions {
    enum class SceneKind { ScreenKit, EngineTest };

    SceneKind scene = SceneKind::ScreenKit;
    std::vector<std::string> runArgs;  // for RunOptions::Parse

    static DemoOptions Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

}  // namespace Packs
