#pragma once
// GameApp: the composition root. It reads the scene data under assets/config/, builds the configured
// objects once for the whole run (storages behind one bridge, the typed persisted values, results
// and best-move stores, packs, the session and the status objects) and registers the three scenes:
// start-up (chooses the tutorial or the game by the passed-tutorial flag), tutorial (plays the
// tutorial pack's first level, then loads the game) and game. Each play scene gets the board camera,
// the board views and controller, and the screens under one popup manager: the in-game screen at
// the bottom, the pack list and the pause prompt over it, with keyboard focus on top. There are no
// global singletons: everything lives here and is passed by reference.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/catalog_text_source.h"
#include "app/current_language.h"
#include "app/i_run_settings.h"
#include "app/startup_scene_values.h"
#include "app/text_catalog.h"
#include "board_view/board_view_config.h"
#include "board_view/board_view_factory.h"
#include "board_view/board_view_stores.h"
#include "board_view/board_view_values.h"
#include "board_view/theme_catalogue.h"
#include "core/i_calendar_clock.h"
#include "data_manager/abstract_data_storage.h"
#include "data_manager/data_manager.h"
#include "data_manager/data_storage_bridge.h"
#include "data_manager/i_int_prefs.h"
#include "engine/engine.h"
#include "engine/screen_areas.h"
#include "game_view/game_status_updater.h"
#include "game_view/game_view.h"
#include "game_view/game_view_instance.h"
#include "game_view/keyboard_drawing.h"
#include "game_view/show_win_caller.h"
#include "level_data/async_text_asset_loader.h"
#include "level_data/pack_catalog.h"
#include "line_engine/best_move_store.h"
#include "line_engine/hint_caller.h"
#include "main/endless_wiring.h"
#include "main/game_options.h"
#include "main/game_values.h"
#include "main/leaderboard_values.h"
#include "main/leaderboard_wiring.h"
#include "main/menu_values.h"
#include "main/menu_wiring.h"
#include "main/modes_values.h"
#include "main/modes_wiring.h"
#include "main/persisted_values.h"
#include "main/scene_data.h"
#include "main/services_wiring.h"
#include "progress/level_score_store.h"
#include "progress/post_score_rank_store.h"
#include "screens/popup_event.h"

namespace Packs {
class PopupManager;
}

namespace GameComponents {

class AutoPlayDriver;
class EffectsWiring;
class GameFlow;
class KeyboardFocus;
class PopupInGame;
class PopupPause;
class PopupSelectLevel;
class PopupSelectPackage;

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
    void UseNotificationManager(std::unique_ptr<Packs::INotificationManager> manager) {
        notificationManager_ = std::move(manager);
    }
    // 0 unless --quit-after-win was asked: then 0 when the level was won, else non-zero; 2 for a
    // bad request or scene data that lacks a required value.
    int ExitCode() const;
    // Configured correctly: every required value and reference is there.
    bool Ready() const { return values_ != nullptr; }

    // The run's state: scene, popup stack, mode, open level, moves, window and the kept values.
    nlohmann::json State() const;
    // Writes State() to `path`; false (with an error) when it cannot.
    bool WriteState(const std::string& path) const;

    // Scene indexes.
    int StartupSceneIndex() const { return startupIndex_; }
    int TutorialSceneIndex() const { return tutorialIndex_; }
    int GameSceneIndex() const { return gameIndex_; }

    // For tests and tools.
    GameViewInstance& Session() { return session_; }
    GameView& Board() { return *gameView_; }
    PopupInGame* InGame() { return inGame_; }
    PopupSelectPackage* PackList() { return packList_; }
    PopupSelectLevel* LevelList() { return levelList_; }
    PopupPause* Pause() { return pause_; }
    KeyboardFocus* Focus() { return focus_; }
    KeyboardDrawing* KeyDrawing() { return keyDrawing_.get(); }
    Packs::PopupEvent& Popups() { return popupEvent_; }
    LevelScoreStore& Scores() { return *levelScoreStore_; }
    BestMoveStore& BestMoves() { return *bestMoveStore_; }
    const GameValues& Values() const { return *values_; }
    // The menus and settings of the game scene (null when the scene data was incomplete).
    MenuWiring* Menus() { return menus_.get(); }
    BoardViewValues& BoardValues() { return *boardValues_; }
    BoardViewStores& BoardStores() { return *boardStores_; }
    PackCatalog& Catalog() { return *packs_; }
    const Packs::ITextSource& Texts() const { return *texts_; }
    bool Won() const { return won_; }
    LeaderboardWiring* Leaderboard() { return leaderboard_.get(); }
    // The services hub (null before Start).
    ServicesWiring* Services() { return services_.get(); }
    // The play modes: daily, weekly, time trial, achievements (the menu opens them here).
    ModesWiring& Modes() { return *modes_; }
    const Packs::ICalendarClock& CalendarClock() const { return *clock_; }
    EffectsWiring* Effects() { return effects_.get(); }
    // Endless play; nullptr when the scene data lacks its values.
    EndlessWiring* Endless() { return endless_.get(); }
    // Opens the endless levels screen (the menu's entry).
    void OpenEndless();

  private:
    void BuildStorages();
    void AddSaving(Packs::Scene& scene);
    void BuildStartupScene(Packs::Scene& scene);
    void BuildPlayScene(Packs::Scene& scene, bool tutorial);
    void WireEvents();
    void OpenRequestedLevel();
    void OpenTutorialLevel();
    void OpenFirstFreePlayPack();
    void FinishTutorial();
    void OnLevelGenerated(const LevelData& level);
    void OnWin();
    void ShowWinBadge();
    void ShowWinScreen();
    void QuitAfterWinFrames();
    void OpenRequestedMode();
    void SpendHint();
    void OpenPause();
    void OpenPackList();
    void Fail(const std::string& line);
    void LoadPacks();
    bool BaseScreenOnTop() const;
    LevelDataObject* FirstFreePlayPack() const;

    Packs::Engine& engine_;
    GameOptions options_;
    std::string rootFolder_;
    std::string dataFolder_;

    SceneData game_;
    BoardViewConfig boardConfig_;
    ThemeCatalogue catalogue_;
    Packs::StartupSceneValues startupValues_;
    Packs::TextCatalog catalog_;
    std::unique_ptr<Packs::CurrentLanguage> language_;
    std::unique_ptr<Packs::CatalogTextSource> texts_;
    std::unique_ptr<Packs::IRunSettings> runSettings_;
    // The new-app prompt's template (hidden; the start-up check copies it when an update is due).
    std::unique_ptr<Packs::Node> newVersionPrompt_;

    std::unique_ptr<Packs::AbstractDataStorage> storage_;
    Packs::DataStorageBridge bridge_;
    Packs::DataManager dataManager_;
    PersistedValues persisted_;
    std::unique_ptr<GameValues> values_;
    std::unique_ptr<LeaderboardValues> leaderboardValues_;
    std::unique_ptr<ModesValues> modesValues_;
    // The game's calendar (the device's, or the one --date sets) and the integer preferences.
    std::unique_ptr<Packs::ICalendarClock> clock_;
    std::unique_ptr<Packs::IIntPrefs> intPrefs_;
    std::unique_ptr<ModesWiring> modes_;
    std::unique_ptr<BoardViewValues> boardValues_;
    std::unique_ptr<BoardViewStores> boardStores_;
    std::unique_ptr<MenuValues> menuValues_;
    // The screens' palette and sizes (assets/config/ui.json).
    UiStyle style_;
    std::unique_ptr<MenuWiring> menus_;

    std::unique_ptr<PostScoreRankStore> postScoreRankStore_;
    std::unique_ptr<LevelScoreStore> levelScoreStore_;
    std::unique_ptr<BestMoveStore> bestMoveStore_;
    std::unique_ptr<HintCaller> hintCaller_;

    GameComponents::AsyncTextAssetLoader loader_;
    std::unique_ptr<PackCatalog> packs_;

    GameViewInstance session_;
    std::unique_ptr<GameStatusUpdater> statusUpdater_;
    std::unique_ptr<ShowWinCaller> showWinCaller_;
    std::unique_ptr<LeaderboardWiring> leaderboard_;
    Packs::PopupEvent popupEvent_;
    // The bands of the window the bars hold; the board camera fits the board between them.
    Packs::ScreenAreas screenAreas_;

    // Lives for the run; each play scene binds its board views to it.
    std::unique_ptr<GameView> gameView_;
    // Scene objects, owned by the scene that is loaded.
    BoardViews views_;
    AutoPlayDriver* autoPlay_ = nullptr;
    GameFlow* flow_ = nullptr;
    Packs::PopupManager* popupManager_ = nullptr;
    PopupInGame* inGame_ = nullptr;
    Packs::Subscription inAppNoticeSound_;
    PopupSelectPackage* packList_ = nullptr;
    PopupSelectLevel* levelList_ = nullptr;
    PopupPause* pause_ = nullptr;
    KeyboardFocus* focus_ = nullptr;
    // Arrows, Space and Return on the board while only the in-game screen shows.
    std::unique_ptr<KeyboardDrawing> keyDrawing_;
    bool inTutorial_ = false;
    // The feel of the play scenes: effects, sound, vibration, toasts.
    std::unique_ptr<EffectsWiring> effects_;

    std::unique_ptr<Packs::INotificationManager> notificationManager_;
    std::unique_ptr<ServicesWiring> services_;

    int startupIndex_ = -1;
    int tutorialIndex_ = -1;
    int gameIndex_ = -1;
    int shutdownIndex_ = -1;
    bool started_ = false;
    bool selfPlayStarted_ = false;
    bool won_ = false;
    bool badRequest_ = false;

    // Last: it goes first, while the session it plays in is still there.
    std::unique_ptr<EndlessValues> endlessValues_;
    std::unique_ptr<EndlessWiring> endless_;
};

}  // namespace GameComponents
