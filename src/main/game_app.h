#pragma once
// GameApp: the composition root. It reads the scene data under assets/config/, builds the configured
// objects once for the whole run (storages behind one bridge, the typed persisted values, results
// and best-move stores, packs, the session, the features and the status objects) and registers the
// three scenes: start-up (chooses the tutorial or the game by the passed-tutorial flag), tutorial
// (plays the tutorial pack's first level, then loads the game) and game. There are no global
// singletons: everything lives here and is passed by reference. The objects themselves live in
// GameRoot (main/game_root.h), so that this header stays light; tests and tools reach them through
// Parts() (main/game_parts.h).

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Packs {
class AbstractDataStorage;
class Engine;
class INotificationManager;
}  // namespace Packs

namespace GameComponents {

class GameRoot;
struct GameOptions;
struct GameParts;

class GameApp {
  public:
    // Exit statuses of a run with --quit-after-win.
    static constexpr int kExitWon = 0;
    static constexpr int kExitNotWon = 1;
    static constexpr int kExitBadRequest = 2;

    // rootFolder holds assets/; dataFolder is the persistent data folder (ending in '/').
    GameApp(Packs::Engine& engine, GameOptions options, std::string rootFolder, std::string dataFolder);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Registers the scenes and loads the first one (it becomes active at the end of the frame):
    // the game scene when a pack is asked for on the command line, else the start-up scene.
    void Start();
    // Before Start: the desktop's reminder service (optional; without it reminders are silent).
    void UseNotificationManager(std::unique_ptr<Packs::INotificationManager> manager);
    // Another storage the game keeps saved soon after each change, like its own (the stored
    // preferences); it outlives the game.
    void KeepSaved(Packs::AbstractDataStorage& storage);
    // 0 unless --quit-after-win was asked: then 0 when the level was won, else non-zero; 2 for a
    // bad request or scene data that lacks a required value.
    int ExitCode() const;
    // Configured correctly: every required value and reference is there.
    bool Ready() const;

    // The run's state: scene, popup stack, mode, open level, moves, window and the kept values.
    nlohmann::json State() const;
    // Writes State() to `path`; false (with an error) when it cannot.
    bool WriteState(const std::string& path) const;

    // Scene indexes.
    int StartupSceneIndex() const;
    int TutorialSceneIndex() const;
    int GameSceneIndex() const;

    // Whether a level was won in this run.
    bool Won() const;
    // Opens the endless levels screen (the menu's entry).
    void OpenEndless();
    // The objects of the run and of the loaded scene (the features, the session, the screens), for
    // tests and tools; include main/game_parts.h to use them.
    GameParts Parts();

  private:
    std::unique_ptr<GameRoot> root_;
};

}  // namespace GameComponents
