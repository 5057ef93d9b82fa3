#pragma once
// GameRoot: the composition root behind GameApp (only game_app.cpp and its parts include this). It reads the
// scene data under assets/config/, builds the configured objects once for the whole run (storages behind one
// bridge, the typed persisted values, results and best-move stores, packs, the session and the status
// objects) and registers the three scenes: start-up (chooses the tutorial or the game by the passed-tutorial
// flag), tutorial (plays the tutorial pack's first level, then loads the game) and game. Each play scene gets
// the board camera, the board views and controller, and the screens under one popup manager: the in-game
// screen at the bottom, the pack list and the pause prompt over it, with keyboard focus on top. There are no
// global singletons: everything lives here and is passed by reference.

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/startup_scene_values.h"
#include "app/text_catalog.h"
#include "board_view/board_view_config.h"
#include "board_view/board_view_factory.h"
#include "board_view/theme_catalogue.h"
#include "config/persisted_values.h"
#include "config/scene_data.h"
#include "config/value_groups.h"
#include "core/i_calendar_clock.h"
#include "core/i_int_prefs.h"
#include "data_manager/abstract_data_storage.h"
#include "data_manager/coalescing_saver.h"
#include "data_manager/data_manager.h"
#include "data_manager/data_storage_bridge.h"
#include "data_manager/save_thread.h"
#include "engine/engine.h"
#include "engine/screen_areas.h"
#include "game_view/game_view_instance.h"
#include "level_data/async_text_asset_loader.h"
#include "main/game_options.h"
#include "services/i_notification_manager.h"
#include "ui_kit/popup_event.h"
#include "ui_kit/ui_builder.h"

namespace Packs {
class AbstractDataStorage;
class CatalogTextSource;
class CurrentLanguage;
class Engine;
class ICalendarClock;
class IIntPrefs;
class IRunSettings;
class KeyboardFocus;
class Node;
class PopupManager;
class Scene;
}  // namespace Packs

namespace GameComponents {

class AutoPlayDriver;
class BestMoveStore;
class BoardViewStores;
class BoardViewValues;
class EffectsWiring;
class EndlessWiring;
class GameFlow;
class GameStatusUpdater;
class GameView;
class HintCaller;
class KeyboardDrawing;
class LeaderboardWiring;
class LevelScoreStore;
class MenuWiring;
class ModesWiring;
class PackCatalog;
class PopupInGame;
class PopupPause;
class PopupSelectLevel;
class PopupSelectPackage;
class PostScoreRankStore;
class ServicesWiring;
class ShowWinCaller;
struct GameValues;
struct GameParts;
struct ValueGroups;

class GameRoot {
  public:
    // rootFolder holds assets/; dataFolder is the persistent data folder (ending in '/').
    GameRoot(Packs::Engine& engine, GameOptions options, std::string rootFolder, std::string dataFolder);
    ~GameRoot();
    GameRoot(const GameRoot&) = delete;
    GameRoot& operator=(const GameRoot&) = delete;

    // Registers the scenes and loads the first one (it becomes active at the end of the frame):
    // the game scene when a pack is asked for on the command line, else the start-up scene.
    void Start();
    // Before Start: the desktop's reminder service (optional; without it reminders are silent).
    void UseNotificationManager(std::unique_ptr<Packs::INotificationManager> manager) {
        notificationManager_ = std::move(manager);
    }
    // Another storage to write soon after each change (it outlives this object).
    void KeepSaved(Packs::AbstractDataStorage& storage) {
        if (saver_) saver_->Add(storage);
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

    // The objects of the run and of the loaded scene, for tests and tools.
    GameParts Parts();
    bool Won() const { return won_; }
    // Opens the endless levels screen (the menu's entry).
    void OpenEndless();

  private:
    friend class GameApp;
    void BuildStorages();
    void AddSaving(Packs::Scene& scene);
    void BuildStartupScene(Packs::Scene& scene);
    void BuildPlayScene(Packs::Scene& scene, bool tutorial);
    void WireEvents();
    void OpenRequestedLevel();
    void OpenTutorialLevel();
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
    // Writes the storages on a thread of their own soon after each change (storages.saveDelaySeconds);
    // the saver goes first, flushing what is left.
    std::unique_ptr<Packs::SaveThread> saveThread_;
    std::unique_ptr<Packs::CoalescingSaver> saver_;
    PersistedValues persisted_;
    std::unique_ptr<ValueGroups> groups_;
    GameValues* values_ = nullptr;  // groups_->game
    // The game's calendar (the device's, or the one --date sets) and the integer preferences.
    std::unique_ptr<Packs::ICalendarClock> clock_;
    std::unique_ptr<Packs::IIntPrefs> intPrefs_;
    std::unique_ptr<ModesWiring> modes_;
    std::unique_ptr<BoardViewValues> boardValues_;
    std::unique_ptr<BoardViewStores> boardStores_;
    // The screens' palette and sizes (assets/config/ui.json).
    Packs::UiStyle style_;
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
    Packs::KeyboardFocus* focus_ = nullptr;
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
    std::unique_ptr<EndlessWiring> endless_;
};

}  // namespace GameComponents
