// The game binary: reads the run options, starts the platform and the engine, registers the
// scenes and runs the frame loop. Every run mode (windowed, --offscreen, scripted) goes through
// the same loop.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/log.h"
#include "core/main_thread_dispatcher.h"
#include "data_manager/components/stored_prefs.h"
#include "engine/engine.h"
#include "engine/frame_loop.h"
#include "engine/run_options.h"
#include "engine/script_player.h"
#include "main/game_app.h"
#include "main/game_options.h"
#include "platform/notify/libnotify_notifier.h"
#include "platform/sdl/sdl_platform.h"

namespace {

// The folder holding assets/, found from where this program is: beside an installed game
// (PREFIX/bin/pipework with PREFIX/share/pipework/assets), or two levels up in a build tree
// (build/bin/pipework in the checkout); else the working folder when it has them.
std::string RootFolder() {
    namespace fs = std::filesystem;
    auto hasAssets = [](const fs::path& folder) {
        std::error_code ec;
        return fs::exists(folder / "assets/config/game.json", ec);
    };
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path bin = self.parent_path();
        for (const fs::path& folder :
             {bin.parent_path() / "share/pipework", bin.parent_path().parent_path()}) {
            if (hasAssets(folder)) return fs::weakly_canonical(folder, ec).string();
        }
    }
    if (hasAssets(fs::current_path(ec))) return fs::current_path(ec).string();
    Packs::Log::Error("Cannot Find The Game's Assets Beside {0}", self.string());
    return fs::current_path(ec).string();
}

// The font the game draws its text with: the one shipped with the assets (assets/config/ui.json
// "fonts" "text", a path under the root folder); empty (the system's) when not configured.
std::string FontFile(const std::string& root) {
    std::ifstream in(root + "/assets/config/ui.json");
    const nlohmann::json ui = nlohmann::json::parse(in, nullptr, false);
    if (ui.is_discarded() || !ui.contains("fonts") || !ui["fonts"].contains("text") ||
        !ui["fonts"]["text"].is_string())
        return {};
    return root + "/" + ui["fonts"]["text"].get<std::string>();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Packs;
    const auto started = std::chrono::steady_clock::now();
    std::string error;
    // The game's own options first (--pack, --level, --autoplay, ...); the rest are the engine's.
    std::vector<std::string> engineArgs;
    const GameComponents::GameOptions gameOptions =
        GameComponents::GameOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), &engineArgs);
    std::optional<RunOptions> options = RunOptions::Parse(engineArgs, error);
    if (!options) {
        Log::Error("{0}", error);
        std::fprintf(stderr, "%s\n", RunOptions::Usage());
        return 2;
    }
    if (options->help) {
        std::printf("%s\n", RunOptions::Usage());
        return 0;
    }
    std::optional<ScriptPlayer> script;
    if (!options->scriptPath.empty()) {
        script = ScriptPlayer::Load(options->scriptPath, error);
        if (!script) {
            Log::Error("Cannot run the script {0}", error);
            return 2;
        }
    }

    MainThreadDispatcher dispatcher;
    const std::string root = RootFolder();
    std::unique_ptr<SdlPlatform> platform = SdlPlatform::Create(*options, dispatcher, FontFile(root));
    if (!platform) return 1;
    // Stored preferences live in their own file of the data folder and are written on pause and,
    // through the game's saver, soon after each change.
    StoredPrefs prefs(platform->Services().Device().PersistentDataPath(), "prefs.json");
    platform->Services().SetPrefs(prefs);
    Engine engine(platform->Services(), dispatcher);
    engine.SetScreen(platform->Host().Screen());
    Subscription savePrefs = engine.OnApplicationPause.Scoped([&prefs](bool paused) {
        if (paused) prefs.Save();
    });

    // The game scene (the screen kit's demo and the engine's test scene run in pipework-demo).
    std::unique_ptr<GameComponents::GameApp> game;
    {
        const std::string dataFolder = platform->Services().Device().PersistentDataPath();
        game = std::make_unique<GameComponents::GameApp>(engine, gameOptions, root, dataFolder);
        // Desktop reminders when the session has a notification service (else they stay silent).
        if (auto notifier = LibnotifyNotifier::Create("Pipework")) {
            auto reminders = std::make_unique<DesktopNotificationManager>(std::move(notifier),
                                                                          dataFolder + "reminders.json");
            reminders->StartPolling();
            game->UseNotificationManager(std::move(reminders));
        }
        game->KeepSaved(prefs.Storage());
        game->Start();
    }

    FrameLoop loop(engine, platform->Host(), *options, std::move(script));
    loop.SetStartTime(started);
    const int loopExit = loop.Run();
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0) Log::Info("Peak memory: {0} KB", usage.ru_maxrss);
    if (game && gameOptions.stateOut) game->WriteState(*gameOptions.stateOut);
    const int gameExit = game ? game->ExitCode() : 0;
    game.reset();
    return loopExit != 0 ? loopExit : gameExit;
}
