#pragma once
// ModesWiring: builds and wires the play modes around the session: the daily and the weekly puzzle
// (two streak processes over the day and week indexes of the game's calendar clock), the time trial
// (countdown, per-frame driver, board trigger, choices), achievements, the day's hint gift, pack
// preloading, and the end screens (light win screen, board done, all won, game over). GameApp owns
// one for the run and calls BuildScene for each play scene; the menu opens the modes through
// OpenDaily, OpenWeekly, OpenTimeTrial and OpenAchievements.
//
// Wiring of the time trial:
//   session.PauseTimerEvent          → TimeModeProcess::BoardWon (pauses the countdown)
//   session.NextTimeTrialGameEvent   → TimerModeTrigger::NextGame (the next board at full time)
//   trigger.OnGameStarted            → TimeModeProcess::StartRun
//   TimeModeProcess::OnTimesUp       → PopupGameOver (figures stored in gamePassed and maxTime)
//   timer.onSetMaxTime / onTextTimeChanged → TimeTrialModeView

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "config/game_values.h"
#include "config/modes_values.h"
#include "config/scene_data.h"
#include "core/i_calendar_clock.h"
#include "core/i_int_prefs.h"
#include "core/i_text_source.h"
#include "data_manager/i_data_storage.h"
#include "engine/engine.h"
#include "game_view/game_view_instance.h"
#include "level_data/pack_catalog.h"
#include "progress/achievement_group_packs_store.h"
#include "progress/action_by_win_count.h"
#include "progress/auto_add_hint_daily.h"
#include "progress/day_index_object.h"
#include "progress/i_time_trial_session.h"
#include "progress/level_score_store.h"
#include "progress/load_levels_packs_task.h"
#include "progress/preload_level_helper.h"
#include "progress/streak_level_process.h"
#include "progress/time_mode_process.h"
#include "progress/time_trial_options.h"
#include "progress/timer_mode_trigger.h"
#include "progress/timer_object.h"
#include "progress/week_index_object.h"
#include "ui_kit/popup.h"
#include "ui_kit/popup_event.h"
#include "ui_kit/ui_builder.h"

namespace GameComponents {

enum class ModeScreen;

class BannerNotice;
class PopupAchievement;
class PopupCongratulations;
class PopupDailyPuzzle;
class PopupGameOver;
class PopupGiftHintDaily;
class PopupInGame;
class PopupTimeTrial;
class PopupWeeklyPuzzle;
class PopupWinAllLevelInPack;
class PopupWinGameLite;
class TimeTrialModeView;

class ModesWiring {
  public:
    struct Deps {
        Packs::Engine& engine;
        const SceneData& game;
        PackCatalog& packs;
        LevelScoreStore& levelScoreStore;
        Packs::IDataStorage& dataStore;
        GameViewInstance& session;
        GameValues& values;
        ModesValues& modesValues;
        const Packs::ITextSource& texts;
        Packs::IIntPrefs& prefs;
        const Packs::ICalendarClock& clock;
        Packs::PopupEvent& popupEvent;
        std::vector<WinCountAchievement> winCountAchievements;
    };
    // What the scene hands in.
    struct SceneHooks {
        PopupInGame& inGame;
        Packs::UiStyle style;
        std::function<void()> openPackList;                  // required
        std::function<void(const std::string&)> showNotice;  // required: the in-game notice
        bool tutorial = false;
        // A level was asked for on the command line: the day's hint gift waits for a normal start.
        bool levelRequested = false;
    };

    explicit ModesWiring(Deps deps);
    ~ModesWiring();
    ModesWiring(const ModesWiring&) = delete;
    ModesWiring& operator=(const ModesWiring&) = delete;

    // Adds the modes' screens under `screens` (before its PopupManager is made), the countdown in the
    // in-game screen, the banner under `ui`, and the per-frame driver and start-up tasks under `root`.
    void BuildScene(Packs::Node& root, Packs::Node& ui, Packs::Node& screens, SceneHooks hooks);
    // The scene is going: forget its objects.
    void SceneGone();

    void OpenDaily();
    void OpenWeekly();
    void OpenTimeTrial();
    void OpenAchievements();
    // By name: "daily", "weekly", "time-trial", "achievements"; false for another name.
    bool OpenScreen(const std::string& name);

    // Command-line starts. False (logged) when the request cannot be met: an index outside the list,
    // an unknown length or a size the length does not offer.
    bool OpenDailyLevel(int index);
    bool OpenWeeklyLevel(int index);
    bool StartTimeTrial(const std::string& length, int size);

    // The win screen is due: the light one for now (also for the full-screen event).
    void ShowWinScreen();
    // A board is done and the next one is offered; every board of the group is done.
    void ShowCongratulations();
    void ShowWinAll();
    // The reached achievement's notice.
    void ShowAchievementNotice(const std::string& title, const std::string& message);

    // "streaks" and, while the mode is the time trial, "time_trial" of the run's state.
    void AddState(nlohmann::json& state) const;

    StreakLevelProcess& Daily() { return *daily_; }
    StreakLevelProcess& Weekly() { return *weekly_; }
    TimerObject& Timer() { return timer_; }
    TimeModeProcess& TimeMode() { return *timeMode_; }
    AchievementGroupPacksStore& Achievements() { return achievements_; }
    PopupDailyPuzzle* DailyPopup() const { return dailyPopup_; }
    PopupWeeklyPuzzle* WeeklyPopup() const { return weeklyPopup_; }
    PopupTimeTrial* TimeTrialPopup() const { return timeTrialPopup_; }
    PopupAchievement* AchievementPopup() const { return achievementPopup_; }
    PopupWinGameLite* WinLitePopup() const { return winLite_; }
    PopupGameOver* GameOverPopup() const { return gameOver_; }
    PopupGiftHintDaily* GiftPopup() const { return gift_; }
    BannerNotice* Banner() const { return banner_; }

  private:
    void Show(Packs::Popup* popup);
    void ShowGameOver();
    void ShowGift();
    void BuildAchievements();
    void Open(ModeScreen screen);
    bool OpenStreakLevel(PopupDailyPuzzle* daily, PopupWeeklyPuzzle* weekly, int index);

    Deps deps_;
    DayIndexObject dayIndex_;
    WeekIndexObject weekIndex_;
    std::unique_ptr<StreakLevelProcess> daily_;
    std::unique_ptr<StreakLevelProcess> weekly_;
    TimerObject timer_;
    TimeTrialSessionOver<GameViewInstance> timeTrialSession_;
    std::unique_ptr<TimerModeTrigger> trigger_;
    std::unique_ptr<TimeModeProcess> timeMode_;
    std::unique_ptr<TimeTrialOptions> timeTrialOptions_;
    std::unique_ptr<PreloadLevelHelper> preload_;
    std::unique_ptr<LoadLevelsPacksTask> loadTask_;
    std::unique_ptr<AutoAddHintDaily> hintGift_;
    std::unique_ptr<ActionByWinCount> actionByWinCount_;
    AchievementGroupPacksStore achievements_;
    int dailyStreakCategory_ = -1;
    bool giftChecked_ = false;
    bool preloadStarted_ = false;
    std::vector<Packs::Subscription> subscriptions_;

    PopupInGame* inGame_ = nullptr;
    std::function<void()> openPackList_;
    std::function<void(const std::string&)> showNotice_;
    PopupDailyPuzzle* dailyPopup_ = nullptr;
    PopupWeeklyPuzzle* weeklyPopup_ = nullptr;
    PopupTimeTrial* timeTrialPopup_ = nullptr;
    PopupAchievement* achievementPopup_ = nullptr;
    PopupGiftHintDaily* gift_ = nullptr;
    PopupWinGameLite* winLite_ = nullptr;
    PopupWinAllLevelInPack* winAll_ = nullptr;
    PopupCongratulations* congratulations_ = nullptr;
    PopupGameOver* gameOver_ = nullptr;
    TimeTrialModeView* countdown_ = nullptr;
    BannerNotice* banner_ = nullptr;
};

}  // namespace GameComponents
