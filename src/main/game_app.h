#pragma once
// GameApp: the composition root of the game scene. It reads the scene data under assets/config/,
// builds the configured objects once for the whole run (storages behind one bridge, persisted
// values, results and best-move stores, packs, the session and the status components), builds the
// game scene (board camera, board views, board controller, in-game bar, pack list), wires the
// events between them and starts on the level asked for on the command line or on the first
// free-play pack. There are no global singletons: everything lives here and is passed by reference.

#include <memory>
#include <string>

#include "board_view/board_view_config.h"
#include "board_view/board_view_factory.h"
#include "board_view/board_view_stores.h"
#include "board_view/board_view_values.h"
#include "board_view/theme_catalogue.h"
#include "data_manager/abstract_data_storage.h"
#include "data_manager/data_manager.h"
#include "data_manager/data_storage_bridge.h"
#include "engine/engine.h"
#include "game_view/game_status_updater.h"
#include "game_view/game_view.h"
#include "game_view/game_view_instance.h"
#include "game_view/show_win_caller.h"
#include "level_data/async_text_asset_loader.h"
#include "level_data/difficult_helper.h"
#include "level_data/pack_catalog.h"
#include "line_engine/best_move_store.h"
#include "line_engine/hint_caller.h"
#include "main/game_options.h"
#include "main/persisted_values.h"
#include "main/scene_data.h"
#include "progress/level_score_store.h"
#include "progress/post_score_rank_store.h"

namespace GameComponents {

class AutoPlayDriver;
class BoardController;
class GameFlow;
class InGameBar;
class PackListScreen;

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

    // Registers the game scene and loads it (it becomes active at the end of the frame).
    void Start();
    // 0 unless --quit-after-win was asked: then 0 when the level was won, else non-zero.
    int ExitCode() const;

    // For tests and tools.
    GameViewInstance& Session() { return session_; }
    GameView& Board() { return gameView_; }
    InGameBar* Bar() { return bar_; }
    PackListScreen* PackList() { return packList_; }
    LevelScoreStore& Scores() { return *levelScoreStore_; }
    BestMoveStore& BestMoves() { return bestMoveStore_; }
    PersistedValues& Values() { return values_; }
    PackCatalog& Catalog() { return *packs_; }
    bool Won() const { return won_; }
    // Moves to the level `delta` places away in the pack (across boards); false at either end.
    bool StepLevel(int delta);

  private:
    void BuildStorages();
    void BuildScene(Packs::Scene& scene);
    void WireEvents();
    void OpenRequestedLevel();
    void OpenFirstFreePlayPack();
    void OnLevelGenerated(const LevelData& level);
    void OnWin();
    void ShowWinBadge();
    void SpendHint();
    void Fail(const std::string& line);
    void LoadPacks();
    LevelDataObject* FirstFreePlayPack() const;

    Packs::Engine& engine_;
    GameOptions options_;
    std::string rootFolder_;
    std::string dataFolder_;

    SceneData game_;
    BoardViewConfig boardConfig_;
    ThemeCatalogue catalogue_;

    std::unique_ptr<Packs::AbstractDataStorage> storage_;
    Packs::DataStorageBridge bridge_;
    Packs::DataManager dataManager_;
    PersistedValues values_;
    std::unique_ptr<BoardViewValues> boardValues_;
    std::unique_ptr<BoardViewStores> boardStores_;

    std::unique_ptr<PostScoreRankStore> postScoreRankStore_;
    std::unique_ptr<LevelScoreStore> levelScoreStore_;
    BestMoveStore bestMoveStore_;
    HintCaller hintCaller_;

    Packs::AsyncTextAssetLoader loader_;
    std::unique_ptr<PackCatalog> packs_;

    GameViewInstance session_;
    GameStatusUpdater statusUpdater_;
    ShowWinCaller showWinCaller_;

    // Scene objects, owned by the scene.
    GameView gameView_;
    BoardController* boardController_ = nullptr;
    BoardViews views_;
    AutoPlayDriver* autoPlay_ = nullptr;
    GameFlow* flow_ = nullptr;
    InGameBar* bar_ = nullptr;
    PackListScreen* packList_ = nullptr;

    Packs::Subscription pauseSubscription_;
    int sceneIndex_ = -1;
    int shutdownIndex_ = -1;
    bool started_ = false;
    bool selfPlayStarted_ = false;
    bool won_ = false;
    bool badRequest_ = false;
};

}  // namespace GameComponents
