/*
 * Builds the objects behind the play modes once, joins them through events, and hands them to
 * screens that each play scene creates anew. The constructor makes the long-lived processes in the
 * order of their references and subscribes them to the session and to one another. BuildScene then
 * adds popups that work on these same processes and keeps plain pointers to them. The open calls
 * pass a popup to popupEvent, after a load request for the daily and weekly puzzles. SceneGone
 * clears the pointers, so requests made between two scenes find no screen and do nothing.
 */
#include "features/modes/modes_wiring.h"

#include "core/log.h"
#include "core/mode_text_keys.h"
#include "core/my_color_util.h"
#include "core/text_keys.h"
#include "engine/rect_transform.h"
#include "features/modes/achievement_catalog.h"
#include "features/modes/components/auto_add_hint_daily_component.h"
#include "features/modes/components/preload_level_helper_component.h"
#include "features/modes/components/time_mode_process_component.h"
#include "features/modes/mode_choices.h"
#include "screens/modes/banner_notice.h"
#include "screens/modes/popup_achievement.h"
#include "screens/modes/popup_daily_puzzle.h"
#include "screens/modes/popup_time_trial.h"
#include "screens/modes/popup_weekly_puzzle.h"
#include "screens/modes/time_trial_mode_view.h"
#include "screens/play/popup_congratulations.h"
#include "screens/play/popup_game_over.h"
#include "screens/play/popup_in_game.h"
#include "screens/play/popup_win_all_level_in_pack.h"
#include "screens/play/popup_win_game_lite.h"
#include "screens/services/popup_gift_hint_daily.h"

namespace GameComponents {

namespace {

// Text that FromRGBHex cannot turn into a colour gives nullopt and so the fallback, for which
// BuildScene passes the style's accent.
Packs::Color ColorOf(const SceneData& game, const std::string& path, Packs::Color fallback) {
    const std::optional<Packs::Color> color = Packs::MyColorUtil::FromRGBHex(game.String(path, ""));
    return color ? *color : fallback;
}

// The level colours of the list buttons, by place.
const std::vector<Packs::Color>& LevelButtonColors() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid; the daily and weekly screens get the same seven colours.
    static const std::vector<Packs::Color> colors = {
        Packs::Color::FromHex(0xE57373), Packs::Color::FromHex(0x64B5F6), Packs::Color::FromHex(0x81C784),
        Packs::Color::FromHex(0xFFD54F), Packs::Color::FromHex(0xBA68C8), Packs::Color::FromHex(0x4DD0E1),
        Packs::Color::FromHex(0xFF8A65)};
    return colors;
}

}  // namespace

// The members are set from deps_, not from the parameter, which has been moved from by then; this
// works because deps_ is declared before them. The processes made below are given addresses of
// members such as timer_, so the object must stay in one place, which the deleted copy operations
// ensure.
ModesWiring::ModesWiring(Deps deps)
    : deps_(std::move(deps)),
      dayIndex_(deps_.clock),
      weekIndex_(deps_.clock),
      timeTrialSession_(deps_.session) {
    const SceneData& game = deps_.game;
    ModesValues& v = deps_.modesValues;
    // One recipe for both streaks, with the mode's name forming the settings paths: for "daily"
    // the list name comes from modes.daily.list, falling back to "daily" itself, and the level
    // count from modes.daily.levelCount, falling back to 0. The three counters are passed as
    // addresses, so they must outlive the process.
    auto streak = [&](const std::string& name, IHaveIndex& index, Packs::SavedDataIntObject& completed,
                      Packs::SavedDataIntObject& current, Packs::SavedDataIntObject& longest) {
        StreakLevelProcess::Deps d;
        d.packs = deps_.packs.List(game.String("modes." + name + ".list", name));
        d.levelCount = game.Int("modes." + name + ".levelCount", 0);
        d.levelScoreStore = &deps_.levelScoreStore;
        d.dataStore = &deps_.dataStore;
        d.dataKey = game.String("modes." + name + ".dataKey", "");
        d.indexStore = &index;
        d.streakCompleted = &completed;
        d.streakCurrent = &current;
        d.streakLongest = &longest;
        return std::make_unique<StreakLevelProcess>(std::move(d));
    };
    daily_ = streak("daily", dayIndex_, v.dailyStreakCompleted, v.dailyStreakCurrent, v.dailyStreakLongest);
    weekly_ =
        streak("weekly", weekIndex_, v.weeklyStreakCompleted, v.weeklyStreakCurrent, v.weeklyStreakLongest);
    deps_.session.AttachStreaks(daily_.get(), weekly_.get());
    // The pick of a period is turned into levels through the packs' index entries.
    daily_->CalPackLevelsInfoDict();
    weekly_->CalPackLevelsInfoDict();

    // Made before the time-trial options and the subscriptions below, which use trigger_ at once.
    trigger_ = std::make_unique<TimerModeTrigger>(
        TimerModeTrigger::Deps{&timer_, &v.timerModeBoardSize, &deps_.levelScoreStore, &timeTrialSession_});
    // The play mode is asked for through a function, so the process sees the mode at the moment of
    // the call, not the one at construction.
    timeMode_ = std::make_unique<TimeModeProcess>(TimeModeProcess::Deps{
        &timer_, [this] { return deps_.session.CurrentPlayMode(); }, &v.gamePassed, &v.maxTime});
    TimeTrialOptions::Deps options;
    options.shortPack = deps_.packs.FindPack(game.String("modes.timeTrial.short", ""));
    options.mediumPack = deps_.packs.FindPack(game.String("modes.timeTrial.medium", ""));
    options.longPack = deps_.packs.FindPack(game.String("modes.timeTrial.long", ""));
    options.levelScoreStore = &deps_.levelScoreStore;
    options.timerModeBoardSize = &v.timerModeBoardSize;
    options.timerModeTrigger = trigger_.get();
    options.IsLoadingDataPack = &v.isLoadingDataPack;
    timeTrialOptions_ = std::make_unique<TimeTrialOptions>(options);

    // The handles go into subscriptions_, declared after the processes; members are destroyed in
    // reverse order, so the listeners are dropped before the objects they call.
    subscriptions_.push_back(deps_.session.PauseTimerEvent.Scoped([this] { timeMode_->BoardWon(); }));
    subscriptions_.push_back(deps_.session.NextTimeTrialGameEvent.Scoped([this] {
        // After the run's end a win starts nothing: back to the choices.
        if (timeMode_->RunActive()) {
            trigger_->NextGame();
        } else {
            OpenTimeTrial();
        }
    }));
    subscriptions_.push_back(
        trigger_->OnGameStarted.Scoped([this](int seconds) { timeMode_->StartRun(seconds); }));
    subscriptions_.push_back(trigger_->completeCurrentBoardEvent.Scoped([this] {
        if (showNotice_) showNotice_(deps_.texts.Text(Packs::ModeTextKeys::TimeTrialNoNextBoard));
    }));
    // Both figures serve the log line alone: the game-over screen is given gamePassed and maxTime,
    // the same values the time process was built with.
    subscriptions_.push_back(timeMode_->OnTimesUp.Scoped([this](int boards, int seconds) {
        Packs::Log::Info("Time Trial Over: {0} Boards At {1} s", boards, seconds);
        ShowGameOver();
    }));

    std::vector<LevelDataObject*> timePacks = deps_.packs.List("timeTrial");
    PreloadLevelHelper::Deps preload;
    preload.levelScoreStore = &deps_.levelScoreStore;
    preload.freePacks = &deps_.packs.freePlay();
    preload.dailyPacks = daily_->Packs();
    preload.weeklyPacks = weekly_->Packs();
    preload.timePacks = timePacks;
    preload_ = std::make_unique<PreloadLevelHelper>(preload);
    loadTask_ = std::make_unique<LoadLevelsPacksTask>(
        LoadLevelsPacksTask::Deps{daily_->Packs(), weekly_->Packs(), timePacks});

    AutoAddHintDaily::Deps gift;
    gift.currentHintCount = &deps_.values.hintCount;
    gift.prefs = &deps_.prefs;
    gift.clock = &deps_.clock;
    gift.limitCurrentHintCount = game.Int("modes.hintGift.limitCurrentHintCount", 9);
    hintGift_ = std::make_unique<AutoAddHintDaily>(gift);
    subscriptions_.push_back(hintGift_->actionAddHintEvent.Scoped([this] { ShowGift(); }));

    ActionByWinCount::Deps actions;
    actions.winCount = &deps_.values.winCount;
    actions.prefs = &deps_.prefs;
    actions.internetConnected = [this] {
        return deps_.engine.GetPlatform().Device().InternetReachability() !=
               Packs::NetworkReachability::NotReachable;
    };
    actions.levelsWinThenShowRate = game.Int("modes.winCountActions.levelsWinThenShowRate", 0);
    // A missing or non-array list leaves the events empty, and entries that are not objects are
    // passed over. An absent field takes its default: {"count": 5} becomes count 5 with an empty
    // event name, {"event": "x"} becomes count 0 with x.
    if (const nlohmann::json* list = game.Find("modes.winCountActions.events"); list && list->is_array()) {
        for (const nlohmann::json& e : *list) {
            if (e.is_object())
                actions.events.push_back({e.value("count", 0), e.value("event", std::string())});
        }
    }
    actionByWinCount_ = std::make_unique<ActionByWinCount>(actions);
    // Analytics and the rating prompt come with the services; until then they are logged.
    subscriptions_.push_back(
        actionByWinCount_->OnAnalyticsEvent.Scoped([](const std::string& name, int count) {
            Packs::Log::Info("Analytics Event: {0} {1}", name, count);
        }));
    subscriptions_.push_back(
        actionByWinCount_->actionAskRate.Scoped([] { Packs::Log::Info("Rating Asked"); }));
    // Enabled once both listeners are in place, so an event raised on enabling would be heard; the
    // destructor makes the matching OnDisable call.
    actionByWinCount_->OnEnable();

    BuildAchievements();
}

// Undoes the links that reach outside this object: the win-count actions, which were given the
// address of winCount, and the session's pointers to the streak processes. Without the second step
// the session would be left with pointers to objects destroyed right after this body.
ModesWiring::~ModesWiring() {
    actionByWinCount_->OnDisable();
    deps_.session.AttachStreaks(nullptr, nullptr);
}

// Reads the packs of daily_ and weekly_, so it runs after both are made. The streak category's
// number is kept for the achievement screen, which BuildScene creates later.
void ModesWiring::BuildAchievements() {
    achievements_.achievementCategory = AchievementCatalog::Build(AchievementCatalog::Deps{
        deps_.texts, deps_.packs.freePlay().GetPackGroups(), daily_->Packs(), weekly_->Packs(),
        deps_.packs.List("timeTrial"), deps_.winCountAchievements});
    dailyStreakCategory_ = AchievementCatalog::kStreakCategory;
}

// Runs for each play scene and points the screen members at the new components, which belong to
// the scene's nodes. The screens are built on members made by the constructor, so streaks, timer
// and counters carry over between scenes. A popup added here also needs a place in the list that
// hides the popups and in SceneGone.
void ModesWiring::BuildScene(Packs::Node& root, Packs::Node& ui, Packs::Node& screens, SceneHooks hooks) {
    inGame_ = &hooks.inGame;
    openPackList_ = hooks.openPackList;
    showNotice_ = hooks.showNotice;
    const Packs::UiStyle& style = hooks.style;
    ModesValues& v = deps_.modesValues;
    const SceneData& game = deps_.game;
    auto screen = [&](const char* name) -> Packs::Node& {
        Packs::Node& node = screens.CreateChild(name);
        node.AddComponent<Packs::RectTransform>().Stretch();
        return node;
    };
    PopupStreakPuzzle::Deps daily{*daily_,
                                  deps_.session,
                                  deps_.levelScoreStore,
                                  deps_.texts,
                                  deps_.clock,
                                  v.dailyCountLevelInTimeRange,
                                  v.isLoadingDataPack,
                                  style,
                                  ColorOf(game, "modes.daily.titleColor", style.accent),
                                  LevelButtonColors()};
    dailyPopup_ = &screen("PopupDailyPuzzle").AddComponent<PopupDailyPuzzle>(daily);
    weeklyPopup_ = &screen("PopupWeeklyPuzzle")
                        .AddComponent<PopupWeeklyPuzzle>(PopupStreakPuzzle::Deps{
                            *weekly_, deps_.session, deps_.levelScoreStore, deps_.texts, deps_.clock,
                            v.weeklyCountLevelInTimeRange, v.isLoadingDataPack, style,
                            ColorOf(game, "modes.weekly.titleColor", style.accent), LevelButtonColors()});
    timeTrialPopup_ = &screen("PopupTimeTrial")
                           .AddComponent<PopupTimeTrial>(PopupTimeTrial::Deps{
                               *timeTrialOptions_, deps_.session, deps_.texts, v.isLoadingDataPack, style,
                               ColorOf(game, "modes.timeTrial.packColor", style.accent)});
    achievementPopup_ = &screen("PopupAchievement")
                             .AddComponent<PopupAchievement>(PopupAchievement::Deps{
                                 deps_.texts, achievements_, deps_.packs.freePlay(), deps_.levelScoreStore,
                                 deps_.values.countCompletePacks, deps_.values.winCount,
                                 deps_.values.winCountPerfect, v.dailyStreakCurrent, v.dailyStreakLongest,
                                 v.dailyStreakCompleted, style, dailyStreakCategory_});
    winLite_ = &screen("PopupWinGameLite")
                    .AddComponent<PopupWinGameLite>(PopupWinGameLite::Deps{
                        deps_.texts, deps_.values.winCount, deps_.values.postScoreRank, style,
                        [this] {
                            // Without a current level the answer is false; otherwise the stored
                            // score decides, so it has to be written before the screen asks.
                            const LevelData* level = deps_.session.CurrentLevel();
                            return level && deps_.levelScoreStore.GetLevelScore(level->id) ==
                                                PassedEnum::PassedPerfect;
                        },
                        [this] {
                            return deps_.engine.GetPlatform().Device().InternetReachability() !=
                                   Packs::NetworkReachability::NotReachable;
                        }});
    winLite_->nextLevelEvent.Subscribe([this] { deps_.session.NextLevelByGameWin(); });
    // The leaderboard screens come with the leaderboard client; until then the offer says so.
    winLite_->openLeaderBoardEvent.Subscribe([this] {
        if (showNotice_) showNotice_(deps_.texts.Text(Packs::ModeTextKeys::LeaderboardOffline));
    });
    winLite_->askInternetConnectEvent.Subscribe([this] {
        if (showNotice_) showNotice_(deps_.texts.Text(Packs::ModeTextKeys::LeaderboardOffline));
    });
    winAll_ = &screen("PopupWinAllLevelInPack")
                   .AddComponent<PopupWinAllLevelInPack>(PopupWinAllLevelInPack::Deps{
                       deps_.texts, &deps_.session, style,
                       [this](Packs::PlayMode mode) { Open(ModeChoices::ScreenAfterGroupWon(mode)); }});
    congratulations_ = &screen("PopupCongratulations")
                            .AddComponent<PopupCongratulations>(
                                PopupCongratulations::Deps{deps_.texts, deps_.session, style});
    congratulations_->backToSelectPackEvent.Subscribe([this] {
        if (openPackList_) openPackList_();
    });
    gameOver_ = &screen("PopupGameOver")
                     .AddComponent<PopupGameOver>(PopupGameOver::Deps{deps_.texts, v.gamePassed, v.maxTime,
                                                                      style, [this] { OpenTimeTrial(); }});
    gift_ = &screen("PopupGiftHintDaily")
                 .AddComponent<PopupGiftHintDaily>(PopupGiftHintDaily::Deps{deps_.texts, style});
    // The gift is added to the stock: with 3 hints left, a gift of 2 sets the count to 5.
    gift_->takeHintEvent.Subscribe(
        [this](int hints) { deps_.values.hintCount.SetValue(deps_.values.hintCount.Value() + hints); });
    // A popup is to stay hidden until popupEvent shows it, so each node is switched off after its
    // component has been added. The element type is written out because the pointers have
    // different classes and a bare braced list would not compile.
    for (Packs::Popup* popup :
         std::initializer_list<Packs::Popup*>{dailyPopup_, weeklyPopup_, timeTrialPopup_, achievementPopup_,
                                              winLite_, winAll_, congratulations_, gameOver_, gift_}) {
        popup->GetNode().SetActive(false);
    }

    // The countdown hangs from the in-game bar.
    Packs::Node* header = hooks.inGame.GetNode().Find("Header");
    // Without a node named Header the countdown hangs from the in-game screen's own node.
    Packs::Node& countdownNode = (header ? *header : hooks.inGame.GetNode()).CreateChild("TimeTrialModeView");
    countdownNode.AddComponent<Packs::RectTransform>().Stretch();
    countdown_ = &countdownNode.AddComponent<TimeTrialModeView>(
        TimeTrialModeView::Deps{timer_, *timeMode_, deps_.session, deps_.texts, style, &hooks.inGame});

    Packs::Node& bannerNode = ui.CreateChild("BannerNotice");
    bannerNode.AddComponent<Packs::RectTransform>().Stretch();
    banner_ = &bannerNode.AddComponent<BannerNotice>(
        BannerNotice::Deps{style, game.Float("modes.noticeSeconds", 3.0f)});

    // The driver is added in each scene because it goes with the old root, while the time process
    // it drives lives on.
    root.CreateChild("TimeModeProcess").AddComponent<TimeModeProcessComponent>(*timeMode_);
    // The flag is set with the first scene, so later scenes do not start the preloading again.
    if (!preloadStarted_) {
        preloadStarted_ = true;
        root.CreateChild("PreloadLevelHelper").AddComponent<PreloadLevelHelperComponent>(*preload_);
    }
    // Once a launch, in the game scene of a normal start.
    if (!hooks.tutorial && !hooks.levelRequested && !giftChecked_) {
        // The flag is set only when the check is added: a tutorial or a requested level leaves it
        // false, and the next normal scene still gets the check.
        giftChecked_ = true;
        root.CreateChild("AutoAddHintDaily").AddComponent<AutoAddHintDailyComponent>(*hintGift_);
    }
}

// Clears every pointer into the scene, so that Show, StartTimeTrial and ShowAchievementNotice find
// null and leave the old screens alone, and the popup getters report that no screen is there.
void ModesWiring::SceneGone() {
    inGame_ = nullptr;
    dailyPopup_ = nullptr;
    weeklyPopup_ = nullptr;
    timeTrialPopup_ = nullptr;
    achievementPopup_ = nullptr;
    winLite_ = nullptr;
    winAll_ = nullptr;
    congratulations_ = nullptr;
    gameOver_ = nullptr;
    gift_ = nullptr;
    countdown_ = nullptr;
    banner_ = nullptr;
}

// A null popup, the state before BuildScene and after SceneGone, makes the request a no-op; the
// methods that open a screen rely on this instead of testing on their own.
void ModesWiring::Show(Packs::Popup* popup) {
    if (popup) deps_.popupEvent.ShowPopup(&popup->GetNode());
}

void ModesWiring::ShowGameOver() {
    Show(gameOver_);
}

void ModesWiring::ShowGift() {
    Show(gift_);
}

// The load is requested before the screen is shown, and also when there is no popup to show.
void ModesWiring::OpenDaily() {
    loadTask_->LoadDailyPuzzleTask();
    Show(dailyPopup_);
}

void ModesWiring::OpenWeekly() {
    loadTask_->LoadWeeklyPuzzleTask();
    Show(weeklyPopup_);
}

void ModesWiring::OpenTimeTrial() {
    Show(timeTrialPopup_);
}

void ModesWiring::OpenAchievements() {
    Show(achievementPopup_);
}

// The pack list belongs to the scene, so it is opened through the function handed to BuildScene.
// The switch has no default, which lets a compiler warn when a new ModeScreen value lacks a case.
void ModesWiring::Open(ModeScreen screen) {
    switch (screen) {
        case ModeScreen::Daily:
            OpenDaily();
            break;
        case ModeScreen::Weekly:
            OpenWeekly();
            break;
        case ModeScreen::TimeTrial:
            OpenTimeTrial();
            break;
        case ModeScreen::Achievements:
            OpenAchievements();
            break;
        case ModeScreen::PackList:
            if (openPackList_) openPackList_();
            break;
    }
}

// True means that the name is known, even when no popup is there to be shown.
bool ModesWiring::OpenScreen(const std::string& name) {
    const std::optional<ModeScreen> screen = ModeChoices::ScreenNamed(name);
    if (screen) Open(*screen);
    return screen.has_value();
}

// The caller passes one popup and null for the other; the one that is set picks the mode, and two
// nulls, as before a scene is built, give false without loading. The cast gives both branches the
// common base type.
bool ModesWiring::OpenStreakLevel(PopupDailyPuzzle* daily, PopupWeeklyPuzzle* weekly, int index) {
    PopupStreakPuzzle* popup = daily ? static_cast<PopupStreakPuzzle*>(daily) : weekly;
    if (!popup) return false;
    if (daily) {
        OpenDaily();
    } else {
        OpenWeekly();
    }
    // The entry is to be chosen on an open screen; when the show request has not opened it by now,
    // it is opened directly.
    if (!popup->Showing()) popup->Open();
    return popup->OpenEntry(index);
}

bool ModesWiring::OpenDailyLevel(int index) {
    return OpenStreakLevel(dailyPopup_, nullptr, index);
}

bool ModesWiring::OpenWeeklyLevel(int index) {
    return OpenStreakLevel(nullptr, weeklyPopup_, index);
}

// A length or size that TimeTrialFor rejects ends the call before any screen opens. Otherwise the
// screen is shown first and the pick is then chosen on it; true means that the pick was valid.
bool ModesWiring::StartTimeTrial(const std::string& length, int size) {
    const std::optional<ModeChoices::TimeTrialPick> pick = ModeChoices::TimeTrialFor(length, size);
    if (!pick) return false;
    OpenTimeTrial();
    if (timeTrialPopup_) timeTrialPopup_->Choose(pick->length, pick->option);
    return true;
}

void ModesWiring::ShowWinScreen() {
    Show(winLite_);
}

void ModesWiring::ShowCongratulations() {
    Show(congratulations_);
}

void ModesWiring::ShowWinAll() {
    Show(winAll_);
}

void ModesWiring::ShowAchievementNotice(const std::string& title, const std::string& message) {
    if (banner_) banner_->Show(title, message);
}

// Adds to the caller's object and leaves its other keys alone. Outside the time trial "time_trial"
// is not written at all, so a reader has to test for it. The lambda can take a non-const process
// in this const method because a const unique_ptr still points to a changeable object.
void ModesWiring::AddState(nlohmann::json& state) const {
    auto counters = [](StreakLevelProcess& p) {
        return nlohmann::json{{"completed", p.StreakCompleted()},
                              {"current", p.StreakCurrent()},
                              {"longest", p.StreakLongest()}};
    };
    state["streaks"] = {{"daily", counters(*daily_)}, {"weekly", counters(*weekly_)}};
    if (deps_.session.CurrentPlayMode() == Packs::PlayMode::TimeTrial) {
        state["time_trial"] = {{"remaining", timeMode_->RemainingSeconds()},
                               {"boards_won", timeMode_->BoardsWon()},
                               {"running", timeMode_->RunActive()}};
    }
}

}  // namespace GameComponents
