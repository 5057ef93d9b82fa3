/*
 * Builds the objects of one run in dependency order, connects them through events and drives a
 * level from its opening to the win screen. The constructor makes what outlives a scene; Start
 * adds the services, registers the scenes and loads the first. An opened level comes in through
 * OnLevelGenerated and a won one through OnWin, which after a delay asks ShowWinCaller for the
 * light or the full screen. The event closures capture this and look members up when they run, so
 * some pointers can still be null then. Failures set badRequest_, which ExitCode reports.
 */
#include "main/game_root.h"

#include <filesystem>

#include "app/catalog_text_source.h"
#include "app/current_language.h"
#include "app/engine_run_settings.h"
#include "config/value_groups.h"
#include "core/i_int_prefs.h"
#include "core/log.h"
#include "core/manual_calendar_clock.h"
#include "core/mode_text_keys.h"
#include "core/system_calendar_clock.h"
#include "core/text_keys.h"
#include "data_manager/binary_data_storage.h"
#include "data_manager/components/data_manager_component.h"
#include "data_manager/components/data_saver_component.h"
#include "data_manager/json_data_storage.h"
#include "engine/engine.h"
#include "features/effects/effects_wiring.h"
#include "features/modes/achievement_catalog.h"
#include "game_view/auto_play_driver.h"
#include "game_view/auto_play_solution.h"
#include "game_view/free_play_start.h"
#include "game_view/game_flow.h"
#include "game_view/game_status_updater.h"
#include "game_view/hint_caller.h"
#include "game_view/show_win_caller.h"
#include "main/game_parts.h"
#include "progress/post_score_rank_store.h"
#include "screens/menu/popup_menu.h"
#include "screens/play/popup_in_game.h"
#include "screens/play/popup_pause.h"
#include "screens/selection/popup_select_package.h"
#include "ui_kit/keyboard_focus.h"
#include "ui_kit/ui_palette.h"

namespace GameComponents {

// The order of the body matters: later objects take references to earlier ones, from texts and
// storages to values, stores, packs and features. Moving a step up can dereference a pointer that
// is still null.
GameRoot::GameRoot(Packs::Engine& engine, GameOptions options, std::string rootFolder, std::string dataFolder)
    : engine_(engine),
      options_(std::move(options)),
      rootFolder_(std::move(rootFolder)),
      dataFolder_(std::move(dataFolder)),
      loader_(engine.Dispatcher()) {
    game_ = SceneData::Load(rootFolder_ + "/assets/config/game.json");
    boardConfig_.LoadFile(rootFolder_ + "/assets/config/board_view.json");
    catalogue_.LoadFile(rootFolder_ + "/assets/config/themes.json");
    startupValues_ = Packs::StartupSceneValues::Load(rootFolder_ + "/assets/config/startup.json");
    std::string textError;
    if (std::optional<Packs::TextCatalog> catalog =
            Packs::TextCatalog::LoadFile(rootFolder_ + "/assets/text/texts.json", textError)) {
        catalog_ = std::move(*catalog);
    } else {
        // This doesn't end the start by itself: catalog_ keeps its initial content, and the key
        // checks below judge that.
        Packs::Log::Error("Cannot Read The Texts: {0}", textError);
    }
    language_ = std::make_unique<Packs::CurrentLanguage>(engine_.GetPlatform().Prefs());
    texts_ = std::make_unique<Packs::CatalogTextSource>(catalog_, *language_);
    runSettings_ = std::make_unique<Packs::EngineRunSettings>(engine_);
    // A text the code names but the catalogue lacks is an error at start, not a blank label.
    if (!catalog_.CheckKeys(Packs::TextKeys::All).empty()) badRequest_ = true;
    // The flag doesn't stop construction here; it makes ExitCode return kExitBadRequest.
    if (!catalog_.CheckKeys(Packs::ModeTextKeys::All).empty()) badRequest_ = true;

    BuildStorages();
    // Every typed group at once; a value the scene data lacks stops the start, named in the log.
    groups_ = ValueGroups::Bind(persisted_);
    if (!groups_) {
        // After this return nothing below is built, so modes_, endless_, hintCaller_ and the
        // others stay null. The destructor and OpenEndless test for that.
        badRequest_ = true;
        return;
    }
    // A plain pointer into groups_, which stays the owner. Replacing groups_ later would leave
    // this pointer, and the references handed out below, dangling.
    values_ = groups_->game.get();
    style_ = Packs::UiPalette::LoadFile(rootFolder_ + "/assets/config/ui.json");
    effects_ = std::make_unique<EffectsWiring>(EffectsWiring::Deps{*groups_->feel, game_, rootFolder_});
    boardValues_ = std::make_unique<BoardViewValues>(&bridge_, boardConfig_);
    boardStores_ = std::make_unique<BoardViewStores>(catalogue_, *boardValues_);

    postScoreRankStore_ = std::make_unique<PostScoreRankStore>(
        PostScoreRankStore::Deps{values_->postScoreRank, values_->stepEarnPostScore});
    // Links itself into the rank point store.
    levelScoreStore_ = std::make_unique<LevelScoreStore>(bridge_, *postScoreRankStore_);
    bestMoveStore_ = std::make_unique<BestMoveStore>(bridge_);
    LoadPacks();

    session_.levelScoreStore = levelScoreStore_.get();
    session_.difficultHelper = [this](int columns) {
        return packs_->difficultHelper().GetTextDifficult(columns);
    };

    gameView_ = std::make_unique<GameView>(GameView::Deps{
        session_, *levelScoreStore_, values_->currentMoveDrawLine, boardValues_->isHexaPlaying,
        &boardValues_->IsCircleDotThemeDefault, &values_->winCount, &values_->winCountPerfect});

    statusUpdater_ = std::make_unique<GameStatusUpdater>(GameStatusUpdater::Deps{
        session_, values_->canUndo, values_->currentMoveDrawLine, *bestMoveStore_, values_->bestMoveStr,
        values_->countCompletePacks, *levelScoreStore_, values_->winCount, values_->winCountPerfect});
    // Filled before ModesWiring is built further down, because that is handed this same list.
    statusUpdater_->winCountAchievementStores = AchievementCatalog::WinGoals(game_);
    statusUpdater_->txtCongratulation = texts_->Text(Packs::TextKeys::Congratulation);
    statusUpdater_->txtGotNew1Achievement = texts_->Text(Packs::TextKeys::GotNewAchievement);

    leaderboard_ = std::make_unique<LeaderboardWiring>(
        LeaderboardWiring::Deps{engine_, *texts_, popupEvent_, *values_, *groups_->leaderboard, rootFolder_,
                                options_.leaderboardService});
    // Needs leaderboard_ to exist already, since it takes the address of its client.
    showWinCaller_ =
        std::make_unique<ShowWinCaller>(ShowWinCaller::Deps{values_->winCount, &leaderboard_->Client()});

    // A hint is paid for only when the board takes it (not on a won level).
    hintCaller_ =
        std::make_unique<HintCaller>(HintCaller::Deps{values_->hintCount, nullptr, nullptr, [this]() {
                                                          const bool shown = session_.Hint();
                                                          if (shown && effects_) effects_->PlayHint();
                                                          return shown;
                                                      }});
    // Without hints: a rewarded house card earns one when it is ready, else the notice says so.
    hintCaller_->playAdsForTakeHintFreeEvent.Subscribe([this]() {
        // services_ is null until Start and inGame_ is null outside a play scene, hence both
        // tests.
        if (services_ && services_->AskForHint()) return;
        if (inGame_) inGame_->ShowNotice(texts_->Text(Packs::TextKeys::NoHintsLeft));
    });

    // Every date of the play modes comes from this clock.
    if (options_.date) {
        Packs::DateTime date;
        // The result isn't checked because GameOptions::Parse keeps a date only after this same
        // parser has accepted it.
        Packs::DateTime::TryParseIso(*options_.date, date);
        clock_ = std::make_unique<Packs::ManualCalendarClock>(date);
    } else {
        clock_ = std::make_unique<Packs::SystemCalendarClock>();
    }
    intPrefs_ = std::make_unique<Packs::IntPrefsOver<Packs::IPrefs>>(engine_.GetPlatform().Prefs());
    modes_ = std::make_unique<ModesWiring>(ModesWiring::Deps{
        engine_, game_, *packs_, *levelScoreStore_, bridge_, session_, *values_, *groups_->modes, *texts_,
        *intPrefs_, *clock_, popupEvent_, statusUpdater_->winCountAchievementStores});

    // gameView_, showWinCaller_ and statusUpdater_ must exist by now, since their events are
    // subscribed to at once. endless_ and services_ may come later: the handlers read them when an
    // event fires.
    WireEvents();

    endless_ = std::make_unique<EndlessWiring>(
        EndlessWiring::Deps{session_,
                            *groups_->endless,
                            *texts_,
                            engine_.GetPlatform().Device(),
                            [this](const std::string& line) { Fail(line); },
                            [this](const std::string& line) {
                                if (inGame_) inGame_->ShowNotice(line);
                            },
                            options_.autoplay || options_.quitAfterWin,
                            [this]() {
                                // menus_ is built just after endless_, so this closure looks it up
                                // when called instead of holding a reference.
                                if (menus_ && menus_->Menu() && menus_->Menu()->Showing())
                                    menus_->Menu()->CloseNoAnim();
                            },
                            {}});
    menus_ = std::make_unique<MenuWiring>(
        MenuWiring::Deps{engine_, *texts_, style_, *values_, *groups_->menu, *boardStores_, *boardValues_,
                         *levelScoreStore_, popupEvent_, *gameView_, [this]() { OpenPackList(); },
                         [this]() { engine_.Scenes().LoadScene(gameIndex_); }});
    // The menu's entries open the play modes' and the leaderboard's screens.
    MenuTargets& targets = menus_->Targets();
    // The entries that use modes_ and leaderboard_ don't test them: both were built above, and the
    // destructor unloads the scene before it resets modes_.
    targets.daily = [this]() { modes_->OpenDaily(); };
    targets.weekly = [this]() { modes_->OpenWeekly(); };
    targets.timeTrial = [this]() { modes_->OpenTimeTrial(); };
    targets.achievements = [this]() { modes_->OpenAchievements(); };
    targets.leaderboard = [this]() { leaderboard_->OpenLeaderboard(); };
    targets.endless = [this]() { OpenEndless(); };
}

GameRoot::~GameRoot() {
    // The scene's components refer to the objects above: let the scene go first.
    if (started_ && shutdownIndex_ >= 0) {
        engine_.Scenes().LoadScene(shutdownIndex_);
        // A loaded scene becomes active at the end of the frame. No further frame is run here, so
        // the change to the empty Shutdown scene is completed by hand.
        engine_.Scenes().EndOfFrame();
    }
    // Null when the constructor returned early over a missing value.
    if (hintCaller_) hintCaller_->OnDisable();
    // It listens to the session and the values: it goes before them.
    modes_.reset();
}

// Makes the storage, puts it behind bridge_, sets up saving and then builds persisted_ over the
// bridge. It must run before ValueGroups::Bind, which reads persisted_. A back-end name other than
// "binary" or "json" logs a warning and gets JSON.
void GameRoot::BuildStorages() {
    const std::string backend = game_.String("storages.backend", "json");
    if (backend == "binary") {
        storage_ = std::make_unique<Packs::BinaryDataStorage>(
            dataFolder_, game_.String("storages.files.game.binary", "GameData.dat"));
    } else {
        if (backend != "json") Packs::Log::Warning("Unknown Storage Back-End, Using JSON: {0}", backend);
        storage_ = std::make_unique<Packs::JsonDataStorage>(
            dataFolder_, game_.String("storages.files.game.json", "GameData.json"));
    }
    // The stores built in the constructor are given bridge_, not storage_, so they don't depend on
    // which back-end was chosen.
    bridge_.Link(*storage_);
    dataManager_.dataSources.push_back(&bridge_);
    // Results, hints, streaks and records reach the disk within the delay of the change that made them.
    Packs::CoalescingSaver::Settings saving;
    // The numbers are fallbacks, in seconds, for scene data that doesn't set them.
    saving.delaySeconds = game_.Float("storages.saveDelaySeconds", 0.5f);
    saving.retryMaxSeconds = game_.Float("storages.saveRetryMaxSeconds", 30.0f);
    // Made before saver_, which is constructed with a reference to it.
    saveThread_ = std::make_unique<Packs::SaveThread>();
    saver_ = std::make_unique<Packs::CoalescingSaver>(*saveThread_, saving, &engine_.Dispatcher());
    saver_->Add(*storage_);
    // A missing "values" entry becomes an empty object, so the lack shows up when the groups are
    // bound. Persisted values that name the storage "game" are kept through bridge_.
    persisted_.Build(game_.Root().value("values", nlohmann::json::object()), {{"game", &bridge_}});
}

void GameRoot::LoadPacks() {
    // The shipped list reads its packs from assets/; a list given with --packs from its own folder.
    const std::string path =
        options_.packList ? *options_.packList : rootFolder_ + "/assets/config/packs.json";
    // With --packs tests/data/list.json the root is tests/data, so the pack paths in that list are
    // looked up beside it.
    const std::string assetRoot = options_.packList
                                      ? std::filesystem::path(*options_.packList).parent_path().string()
                                      : rootFolder_ + "/assets";
    std::string error;
    packs_ = PackCatalog::LoadFile(path, assetRoot, engine_.Dispatcher(), loader_, error);
    if (!packs_) {
        Packs::Log::Error("Playing Without Packs: {0}", error);
        // An empty list takes the place of the unreadable one, because later code dereferences
        // packs_ without a test. The run goes on: a tutorial whose pack isn't found passes
        // straight to the game.
        packs_ = PackCatalog::LoadText(R"({"packs": []})", assetRoot, engine_.Dispatcher(), loader_, error);
    }
}

void GameRoot::WireEvents() {
    gameView_->onGeneratedLevel.Subscribe([this](const LevelData& level) { OnLevelGenerated(level); });
    gameView_->onGeneratedLevel.Subscribe([this](const LevelData&) {
        if (keyDrawing_) keyDrawing_->OnLevelOpened();
    });
    gameView_->onWinEvent.Subscribe([this]() { OnWin(); });
    // The light win screen, or the full one with the player's rank when the leaderboard has an answer.
    showWinCaller_->winGameLiteEvent.Subscribe([this]() { ShowWinScreen(); });
    showWinCaller_->winGameFullEvent.Subscribe([this]() {
        // Runs that quit after the win, and the tutorial, take the light path even when a full
        // answer came. ShowWinScreen starts the countdown to the quit, or shows the tutorial's
        // badge.
        if (options_.quitAfterWin || inTutorial_) {
            ShowWinScreen();
            return;
        }
        // ShowWinScreen tells the services about the win itself. This path goes round it and has
        // to do so here; moving the call above the branch would report the win twice.
        if (services_) services_->OnWin();
        leaderboard_->OpenWinFull();
    });

    // The board-done screen offers the next board; the all-won screen ends the group.
    session_.onTriggerAskPlayNextBoardInGroup.Subscribe([this]() { modes_->ShowCongratulations(); });
    session_.onTriggerPassedAllLevelInGroup.Subscribe([this]() { modes_->ShowWinAll(); });
    statusUpdater_->sendNotiAchievementEvent.Subscribe(
        [this](int id, const std::string& title, const std::string& message) {
            Packs::Log::Info("Achievement {0}: {1} {2}", id, title, message);
            // The in-app banner of the services; the modes' own notice without them.
            if (services_) {
                services_->ShowAchievement(title, message);
            } else {
                modes_->ShowAchievementNotice(title, message);
            }
        });
}

void GameRoot::Start() {
    if (!Ready()) {
        // No scene is registered and started_ stays false, so the destructor skips the Shutdown
        // scene.
        engine_.Quit();
        return;
    }
    // The notification manager is moved out here, which is why it must be handed over before
    // Start. Start is for one call: a second would subscribe the sounds and add the scenes again.
    services_ = std::make_unique<ServicesWiring>(
        ServicesWiring::Deps{engine_, game_, persisted_, *groups_->services, *values_, *texts_, *storage_,
                             screenAreas_, dataFolder_, std::move(notificationManager_)});
    // The sounds of the moments outside the board: every button press and the time-trial
    // countdown's last seconds.
    engine_.OnButtonClick.Subscribe([this]() { effects_->PlayButton(); });
    modes_->Timer().onRunningOut.Subscribe([this]() { effects_->PlayTimeRunningOut(); });
    // Scene indexes follow the scene data's order; the scenes are registered in that order.
    startupIndex_ =
        engine_.Scenes().AddScene("Startup", [this](Packs::Scene& scene) { BuildStartupScene(scene); });
    tutorialIndex_ =
        engine_.Scenes().AddScene("Tutorial", [this](Packs::Scene& scene) { BuildPlayScene(scene, true); });
    gameIndex_ =
        engine_.Scenes().AddScene("Game", [this](Packs::Scene& scene) { BuildPlayScene(scene, false); });
    // Added last, so that it doesn't shift the indexes of the three scenes above.
    shutdownIndex_ = engine_.Scenes().AddScene("Shutdown", [](Packs::Scene&) {});
    // A level asked for on the command line opens in the game scene, whatever the tutorial flag.
    engine_.Scenes().LoadScene(options_.LevelRequested() ? gameIndex_ : startupIndex_);
    // From here on the destructor has a scene to unload.
    started_ = true;
}

void GameRoot::AddSaving(Packs::Scene& scene) {
    // Every scene writes the storages when the app is paused: background, minimise, focus loss, quit;
    // and soon after every change, off the frame.
    Packs::Node& saving = scene.Root().CreateChild("DataManager");
    // dataManager_ and saver_ belong to GameRoot and serve the whole run; a scene just gets its
    // own components working on them.
    saving.AddComponent<Packs::DataManagerComponent>(dataManager_);
    saving.AddComponent<Packs::DataSaverComponent>(*saver_);
}

bool GameRoot::BaseScreenOnTop() const {
    // True while the in-game screen itself holds the top of the keyboard focus, with no other
    // screen above it. Without a focus object the answer is false.
    return focus_ && focus_->Top() == inGame_;
}

void GameRoot::OpenPause() {
    // pause_ is null outside a play scene; the call then does nothing. OpenPackList follows the
    // same rule.
    if (pause_) popupEvent_.ShowPopup(&pause_->GetNode());
}

void GameRoot::OpenPackList() {
    if (packList_) popupEvent_.ShowPopup(&packList_->GetNode());
}

// Records a request that can't be met. Runs driven by --autoplay or --quit-after-win end here,
// since nobody is there to choose something else; other runs stay open, but ExitCode still returns
// 2.
void GameRoot::Fail(const std::string& line) {
    Packs::Log::Error("{0}", line);
    badRequest_ = true;
    if (options_.autoplay || options_.quitAfterWin) engine_.Quit();
}

void GameRoot::OpenEndless() {
    if (endless_) endless_->OpenEndless();
}

// One mode is opened, in the order daily, weekly, time trial: "--daily 0 --weekly 2" opens the
// daily level and ignores the other.
void GameRoot::OpenRequestedMode() {
    bool ok = true;
    if (options_.daily) {
        ok = modes_->OpenDailyLevel(*options_.daily);
    } else if (options_.weekly) {
        ok = modes_->OpenWeeklyLevel(*options_.weekly);
    } else if (options_.timeTrialLength) {
        ok = modes_->StartTimeTrial(*options_.timeTrialLength, options_.timeTrialSize);
    }
    if (!ok) Fail("Cannot Open The Requested Mode Level");
}

// Picks one request by rank: endless play, then the play modes, then a pack, else free play. With
// "--pack NAME --daily 0" the daily level opens and the pack is ignored.
void GameRoot::OpenRequestedLevel() {
    if (const EndlessRequest endless{options_.levelCode, options_.endlessKind, options_.endlessSize};
        endless.Asked()) {
        // A malformed --endless arrives here too, with size 0, and is refused at this point and
        // not while parsing.
        endless_->StartRequested(endless);
        return;
    }
    if (options_.daily || options_.weekly || options_.timeTrialLength) {
        OpenRequestedMode();
        return;
    }
    if (!options_.pack) {
        FreePlayStart::Open(session_, packs_->freePlay());
        return;
    }
    LevelDataObject* pack = packs_->FindPack(*options_.pack);
    if (!pack) {
        Fail(Packs::Format("Cannot Find Pack: {0}", *options_.pack));
        // A player at the screen can pick another pack from the list; an unattended run has
        // already been told to quit by Fail.
        if (!options_.autoplay && !options_.quitAfterWin) OpenPackList();
        return;
    }
    const std::size_t count = pack->AllLevelInfoData().size();
    // Valid indexes run from 0 to count - 1: a pack of 10 levels takes 9 and refuses 10, and an
    // empty pack refuses even the default 0.
    if (options_.level < 0 || static_cast<std::size_t>(options_.level) >= count) {
        Fail(Packs::Format("Pack {0} Has No Level {1} (It Has {2})", *options_.pack, options_.level, count));
        return;
    }
    session_.OpenLevelOfPack(*pack, options_.level);
}

void GameRoot::OpenTutorialLevel() {
    LevelDataObject* pack = packs_->FindPack(game_.String("tutorial.pack", "tutorial"));
    if (!pack || pack->AllLevelInfoData().empty()) {
        Packs::Log::Warning("No Tutorial Level, Going To The Game");
        // This also sets the passed-tutorial flag, so the start-up scene, which chooses by it,
        // goes to the game next time.
        FinishTutorial();
        return;
    }
    session_.OpenLevelOfPack(*pack, game_.Int("tutorial.level", 0));
}

void GameRoot::FinishTutorial() {
    values_->passedTutorial.SetValue(true);
    engine_.Scenes().LoadSceneAsync(gameIndex_);
}

// Runs for every level the board generates: it sets up the status values, clears what the last win
// left behind and, when asked on the command line, starts the synthetic fingers.
void GameRoot::OnLevelGenerated(const LevelData& level) {
    statusUpdater_->TriggerSetup(level);
    Packs::Log::Info("Level Opened: {0} Result: {1} Best: {2}", level.id,
                     static_cast<int>(levelScoreStore_->GetLevelScore(level.id)),
                     values_->bestMoveStr.Value());
    // The award list of the win screen holds the awards of one win.
    postScoreRankStore_->ClearStepEarnPostScore();
    if (inGame_) inGame_->HideBadge();
    if (services_) services_->OnLevelOpened();
    // While selfPlayStarted_ is set, a further level starts no second play. autoPlay_ and flow_
    // are needed to move the fingers and to wait for the layout.
    if (selfPlayStarted_ || !autoPlay_ || !flow_) return;
    std::vector<FingerStep> steps;
    if (options_.autoplay) {
        // --autoplay outranks --drag when both are given.
        steps = AutoPlaySolution::SolutionSteps(level);
    } else if (!options_.dragCells.empty()) {
        steps = AutoPlaySolution::DragSteps(level, options_.dragCells);
    } else {
        return;
    }
    // Set before the two-frame wait, so that a level generated during the wait doesn't queue
    // another play.
    selfPlayStarted_ = true;
    // Once the bars have been laid out and the board fitted between them: the fingers are window
    // pixels of the board as it will stay.
    flow_->AfterFrames(2, [this, steps = std::move(steps)]() mutable { autoPlay_->Play(std::move(steps)); });
}

// Handles the win at once for the results and the leaderboard, and leaves the screen for later.
// The best move is read after TriggerWin, because the status updater works on the same store.
void GameRoot::OnWin() {
    won_ = true;
    if (endless_) endless_->OnWin();
    statusUpdater_->TriggerWin();
    if (const LevelData* level = session_.CurrentLevel()) {
        // The bar shows the best move as it stands after this win.
        const int best = bestMoveStore_->GetBestMove(level->id);
        // With no best move above 0 the shown text is left as it is.
        if (best > 0) values_->bestMoveStr.SetValue(std::to_string(best));
        Packs::Log::Info("Level Won: {0} Result: {1} Moves: {2}", level->id,
                         static_cast<int>(levelScoreStore_->GetLevelScore(level->id)),
                         values_->currentMoveDrawLine.Value());
    }
    // Told before the win screen is due: ShowWinCaller holds this leaderboard's client, and the
    // full screen depends on its answer.
    leaderboard_->OnWin();
    const double delay = game_.Float("session.winScreenDelaySeconds", 0.6f);
    if (flow_) {
        flow_->After(delay, [this]() { showWinCaller_->ShowWinPopup(); });
    } else {
        // With no flow_ to time the delay, the screen is asked for at once and the win isn't lost.
        showWinCaller_->ShowWinPopup();
    }
}

void GameRoot::ShowWinScreen() {
    if (inTutorial_) {
        // The badge path tells the services and starts the quit countdown itself, so returning
        // here keeps both from happening twice.
        ShowWinBadge();
        return;
    }
    if (services_) services_->OnWin();
    modes_->ShowWinScreen();
    QuitAfterWinFrames();
}

void GameRoot::QuitAfterWinFrames() {
    // Counted in frames, not seconds: at 60 frames a second the fallback of 45 is 0.75 s. Without
    // flow_ no quit is scheduled.
    const int framesAfterWin = game_.Int("session.framesAfterWinBeforeQuit", 45);
    if (options_.quitAfterWin && flow_) flow_->AfterFrames(framesAfterWin, [this]() { engine_.Quit(); });
}

void GameRoot::ShowWinBadge() {
    const LevelData* level = session_.CurrentLevel();
    // With no open level the badge is the plain one, not the perfect one.
    const bool perfect = level && levelScoreStore_->GetLevelScore(level->id) == PassedEnum::PassedPerfect;
    if (inGame_) inGame_->ShowWinBadge(perfect);
    if (services_) services_->OnWin();
    const int framesAfterWin = game_.Int("session.framesAfterWinBeforeQuit", 45);
    // (The tutorial scene hands over to the game once every colour is joined.)
    if (options_.quitAfterWin && flow_) {
        flow_->AfterFrames(framesAfterWin, [this]() { engine_.Quit(); });
    }
}

void GameRoot::SpendHint() {
    // The caller built in the constructor tries session_.Hint() and charges for a hint the board
    // took; with none left it raises the event that asks the services for one or shows the notice.
    hintCaller_->CallHint();
}

int GameRoot::ExitCode() const {
    // A bad request outranks the rest: a run whose --pack wasn't found returns 2 even if the
    // player then wins another level. Without --quit-after-win a loss and a win both give 0.
    if (badRequest_) return GameApp::kExitBadRequest;
    if (!options_.quitAfterWin) return 0;
    return won_ ? GameApp::kExitWon : GameApp::kExitNotWon;
}

}  // namespace GameComponents
