/*
 * Splits the command line in two: --test-scene chooses the scene here, and every other argument is
 * kept in its given order for RunOptions::Parse, so an unknown option is not rejected at this
 * stage.
 */
#include "demo/demo_options.h"

namespace Packs {

DemoOptions DemoOptions::Parse(const std::vector<std::string>& args) {
    DemoOptions o;
    for (const std::string& a : args) {
        if (a == "--test-scene") {
            o.scene = SceneKind::EngineTest;
        } else {
            o.runArgs.push_back(a);
        }
    }
    return o;
}

const char* DemoOptions::Usage() {
    return "usage: pipework-demo [--test-scene] [--offscreen] [--fixed-step SECONDS] [--frames N]\n"
           "                     [--script FILE] [--screenshot PATH] [--data-dir DIR] [--window WxH]\n"
           "  without --test-scene: the screen kit's demo (popup, snapping pager, persisted switch, long "
           "list)";
}

}  // namespace Packs
