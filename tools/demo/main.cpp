// pipework-demo: runs the screen kit's demo scene (or, with --test-scene, the engine's test scene)
// through the game's platform and frame loop: windowed, --offscreen, scripted, with screenshots.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/main_thread_dispatcher.h"
#include "data_manager/components/stored_prefs.h"
#include "demo/demo_options.h"
#include "demo/demo_scene.h"
#include "demo/engine_test_scene.h"
#include "engine/engine.h"
#include "engine/frame_loop.h"
#include "engine/run_options.h"
#include "engine/script_player.h"
#include "platform/sdl/sdl_platform.h"

// Returns 2 for bad options or an unreadable script, 1 when no platform can be created, 0 after
// help, and otherwise the loop's own result. Locals are destroyed in reverse order, so the
// declaration order below keeps the platform and the preferences alive until the engine is gone.
int main(int argc, char** argv) {
    using namespace Packs;
    // Taken before any other work, so the start time given to the loop also covers option parsing
    // and platform creation.
    const auto started = std::chrono::steady_clock::now();
    std::string error;
    const DemoOptions demoOptions = DemoOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    std::optional<RunOptions> options = RunOptions::Parse(demoOptions.runArgs, error);
    if (!options) {
        Log::Error("{0}", error);
        std::fprintf(stderr, "%s\n", DemoOptions::Usage());
        return 2;
    }
    if (options->help) {
        std::printf("%s\n", DemoOptions::Usage());
        return 0;
    }
    // Stays empty when no script is given. A bad script ends the run before a platform is created.
    std::optional<ScriptPlayer> script;
    if (!options->scriptPath.empty()) {
        script = ScriptPlayer::Load(options->scriptPath, error);
        if (!script) {
            Log::Error("Cannot run the script {0}", error);
            return 2;
        }
    }

    MainThreadDispatcher dispatcher;
    std::unique_ptr<SdlPlatform> platform = SdlPlatform::Create(*options, dispatcher);
    if (!platform) return 1;
    // Stored preferences live in their own file of the data folder and are written on pause.
    StoredPrefs prefs(platform->Services().Device().PersistentDataPath(), "prefs.json");
    // Must come before the scene loads: the test scene's controller reads its tap count from these
    // preferences as soon as it wakes.
    platform->Services().SetPrefs(prefs);
    // The demo's configured objects outlive the engine that runs its scene.
    std::unique_ptr<DemoScene> demo;
    // Left null for the test scene; the choice of scene below depends on that.
    if (demoOptions.scene == DemoOptions::SceneKind::ScreenKit)
        demo = std::make_unique<DemoScene>(platform->Services().Device().PersistentDataPath());
    Engine engine(platform->Services(), dispatcher);
    engine.SetScreen(platform->Host().Screen());
    Subscription savePrefs = engine.OnApplicationPause.Scoped([&prefs](bool paused) {
        if (paused) prefs.Save();
    });
    if (demo) {
        engine.Scenes().AddScene("Demo", [&demo](Scene& scene) { demo->Build(scene); });
    } else {
        engine.Scenes().AddScene("EngineTest",
                                 [&engine](Scene& scene) { EngineTestScene::Build(scene, engine); });
    }
    // Either branch above adds exactly one scene, so index 0 is the chosen one.
    engine.Scenes().LoadSceneNow(0);

    FrameLoop loop(engine, platform->Host(), *options, std::move(script));
    loop.SetStartTime(started);
    const int loopExit = loop.Run();
    rusage usage{};
    // On Linux ru_maxrss is in kilobytes. If the call fails, the line is left out and the exit
    // code stays the same.
    if (getrusage(RUSAGE_SELF, &usage) == 0) Log::Info("Peak memory: {0} KB", usage.ru_maxrss);
    return loopExit;
}
