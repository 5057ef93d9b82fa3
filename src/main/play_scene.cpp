// The scenes of GameRoot: the start-up scene and the play scenes (tutorial and game).
#include "main/game_root.h"

#include "app/catalog_text_source.h"
#include "app/current_language.h"
#include "app/i_run_settings.h"
#include "app/move_to_new_version.h"
#include "app/popup_ask_to_new_version_builder.h"
#include "app/startup_config.h"
#include "app/startup_scene.h"
#include "core/my_color_util.h"
#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "features/effects/effects_wiring.h"
#include "features/modes/count_complete_packs.h"
#include "game_view/auto_play_driver.h"
#include "game_view/board_controller.h"
#include "game_view/game_flow.h"
#include "game_view/hint_caller.h"
#include "line_engine/line_process.h"
#include "main/game_parts.h"
#include "progress/post_score_rank_store.h"
#include "screens/modes/banner_notice.h"
#include "screens/play/popup_in_game.h"
#include "screens/play/popup_pause.h"
#include "screens/selection/popup_select_level.h"
#include "screens/selection/popup_select_package.h"
#include "service_views/notification_in_app_event.h"
#include "ui_kit/keyboard_focus.h"
#include "ui_kit/popup_manager.h"

namespace GameComponents {

namespace {

// The level buttons' colours from the scene data ("levelButtonColors", hex strings), in turn.
LevelButtonColor LevelButtonColors(const SceneData& game) {
    // Entries that are not strings or do not parse are dropped and later ones move up: of three
    // entries with a number in the middle, the third becomes the second colour. Without a list,
    // `colors` gets nothing added.
    LevelButtonColor out;
    if (const nlohmann::json* list = game.Find("levelButtonColors"); list && list->is_array()) {
        for (const nlohmann::json& entry : *list) {
            if (!entry.is_string()) continue;
            if (std::optional<Packs::Color> color =
                    Packs::MyColorUtil::FromRGBHex(entry.get<std::string>())) {
                out.colors.push_back(*color);
            }
        }
    }
    return out;
}

}  // namespace

void GameRoot::BuildStartupScene(Packs::Scene& scene) {
    AddSaving(scene);
    Packs::Node& root = scene.Root();
    Packs::Node& ui = root.CreateChild("UI");
    ui.AddComponent<Packs::Canvas>();
    ui.AddComponent<Packs::RectTransform>().Stretch();

    // Run settings and the configured start actions first, then the check for a replacing app,
    // then the choice of the next scene.
    root.CreateChild("StartupConfig").AddComponent<Packs::StartupConfig>(*runSettings_);
    Packs::Platform& platform = engine_.GetPlatform();
    // The prompt lives in a member and is built once, so building this scene again reuses it. It
    // must exist before the check below, which dereferences it.
    if (!newVersionPrompt_) {
        newVersionPrompt_ = Packs::PopupAskToNewVersionBuilder::Build(
            {platform.Device(), *language_, catalog_, startupValues_});
    }
    auto& check = root.CreateChild("MoveToNewVersion")
                      .AddComponent<Packs::MoveToNewVersion>(Packs::MoveToNewVersion::Deps{
                          platform.Prefs(), platform.Http(), platform.Device(), ui, *newVersionPrompt_,
                          [] { return Packs::DateTime::Now(); }, &values_->winCount});
    check.baseUrl = startupValues_.baseUrl;
    check.appIdName = startupValues_.appIdName;
    check.requestTimeoutSeconds = startupValues_.requestTimeoutSeconds;

    auto& startup =
        root.CreateChild("StartupScene").AddComponent<Packs::StartupScene>(values_->passedTutorial);
    startup.tutorialSceneBuildIndex = tutorialIndex_;
    startup.mainSceneBuildIndex = gameIndex_;
}

// Builds both play scenes; `tutorial` leaves out the menus and the endless part, and chooses what
// opens at the end. The order matters: the board views come before the things that draw on them,
// the popups before the keyboard focus that works with them, and the opening calls last, when all
// of these exist.
void GameRoot::BuildPlayScene(Packs::Scene& scene, bool tutorial) {
    // Kept in a member because the callbacks below run long after this function has returned and
    // its parameter is gone.
    inTutorial_ = tutorial;
    // endless_ is not rebuilt for the tutorial, so it is told here, in both cases, that the
    // earlier scene has gone.
    if (endless_) endless_->SceneGone();
    AddSaving(scene);
    Packs::Node& root = scene.Root();
    postScoreRankStore_->Init();

    Packs::Node& cameraNode = root.CreateChild("BoardCamera");
    cameraNode.SetLocalPosition({0, 0, -10});
    auto& camera = cameraNode.AddComponent<Packs::Camera>();
    engine_.SetMainCamera(&camera);

    // Fingers reach the board from the engine's input.
    Packs::Node& board = root.CreateChild("Board");
    board.AddComponent<BoardController>(*gameView_, camera);
    views_ = BoardViewFactory::Build(board, camera, boardConfig_, *boardStores_, *boardValues_,
                                     session_.listCellLevelGen(), &screenAreas_);
    // The dereferenced views must exist by now. hintDotPooler is passed as a plain pointer
    // instead, as is cursorView just below.
    gameView_->BindViews({*views_.cam, *views_.boardBgView, *views_.lineFillView, *views_.colorDotPooler,
                          *views_.miniDotPooler, *views_.autoGuideView, *views_.fingerView,
                          views_.hintDotPooler});
    // Made anew for each play scene, because it is given the cursor view of this scene's board.
    keyDrawing_ = std::make_unique<KeyboardDrawing>(KeyboardDrawing::Deps{*gameView_, views_.cursorView});
    // A bar or banner that comes or goes during a stroke does not move the board under the pen.
    views_.cam->SetRefitHold([this]() {
        // Without a line process there is no stroke, so the refit is not held back.
        const auto* stroke = gameView_->GetLineProcess();
        return stroke && stroke->IsDrawing();
    });

    // Keeps the number of complete packs up to date (recounted at start and after every win).
    std::vector<ILevelDataObject*> timeTrialPacks;
    // A vector of LevelDataObject pointers does not convert to a vector of interface pointers, so
    // they are copied one by one.
    for (LevelDataObject* pack : packs_->List("timeTrial")) timeTrialPacks.push_back(pack);
    root.CreateChild("CountCompletePacks")
        .AddComponent<CountCompletePacks>(
            CountCompletePacks::Deps{packs_->freePlay(), *levelScoreStore_, values_->countCompletePacks,
                                     values_->winCount, nullptr, nullptr, std::move(timeTrialPacks)});

    autoPlay_ = &root.CreateChild("SelfPlay").AddComponent<AutoPlayDriver>(camera, board);

    // The commands capture only `this` and look up the members when they run, so they may name
    // parts that are built further down.
    GameFlow::Commands commands;
    commands.undo = [this]() { session_.Undo(); };
    commands.hint = [this]() { SpendHint(); };
    commands.restart = [this]() { session_.ReloadLevel(); };
    commands.nextLevel = [this]() { session_.StepLevel(1); };
    commands.previousLevel = [this]() { session_.StepLevel(-1); };
    commands.leaderboard = [this]() { leaderboard_->OpenLeaderboard(); };
    // Commands work only while the base screen is on top, no service card is open and the endless
    // ring is not showing. The null tests make an absent part count as not blocking.
    commands.enabled = [this]() {
        return BaseScreenOnTop() && !(services_ && services_->CardOpen()) &&
               !(endless_ && endless_->RingShowing());
    };
    flow_ = &root.CreateChild("Flow").AddComponent<GameFlow>(commands);

    Packs::Node& ui = root.CreateChild("UI");
    // The reference layout fits whole in any window shape (turned in landscape windows).
    ui.AddComponent<Packs::Canvas>().SetScaleMode(Packs::CanvasScaleMode::FitReference);
    ui.AddComponent<Packs::RectTransform>().Stretch();
    const Packs::UiStyle& style = style_;
    // The popups are built under this one stretched node, which later carries the popup manager
    // too.
    Packs::Node& screens = ui.CreateChild("Popups");
    screens.AddComponent<Packs::RectTransform>().Stretch();

    Packs::Node& inGameNode = screens.CreateChild("PopupInGame");
    inGameNode.AddComponent<Packs::RectTransform>().Stretch();
    // The hint callback here and the hint command above both go through SpendHint, so a hint is
    // handled alike from either. The callback after it leaves the board: it finishes the tutorial
    // in the tutorial scene and opens the pack list otherwise.
    inGame_ = &inGameNode.AddComponent<PopupInGame>(PopupInGame::Deps{
        session_, *levelScoreStore_, *texts_, values_->hintCount, values_->currentMoveDrawLine,
        values_->bestMoveStr, values_->canUndo, style, &screenAreas_, [this]() { SpendHint(); },
        [this]() {
            if (inTutorial_) {
                FinishTutorial();
            } else {
                OpenPackList();
            }
        },
        [this]() { OpenPause(); }, [this](int delta) { session_.StepLevel(delta); }});
    // This popup is the base screen handed to the popup manager and the keyboard focus below, and
    // it comes and goes without animation.
    inGame_->hasAnimOpenPopup = false;
    inGame_->hasAnimClosePopup = false;

    Packs::Node& listNode = screens.CreateChild("PopupSelectPackage");
    listNode.AddComponent<Packs::RectTransform>().Stretch();
    // The level list is built after this popup, so the callback reads levelList_ when a pack is
    // chosen instead of capturing it now, when it does not yet point to this scene's list.
    packList_ = &listNode.AddComponent<PopupSelectPackage>(
        PopupSelectPackage::Deps{session_, packs_->freePlay(), *levelScoreStore_, *texts_, style,
                                 [this](LevelDataObject& pack, Packs::Color color) {
                                     if (!levelList_) return;
                                     popupEvent_.ShowPopup(&levelList_->GetNode());
                                     levelList_->Open(pack, color);
                                 }});

    Packs::Node& levelsNode = screens.CreateChild("PopupSelectLevel");
    levelsNode.AddComponent<Packs::RectTransform>().Stretch();
    levelList_ = &levelsNode.AddComponent<PopupSelectLevel>(
        PopupSelectLevel::Deps{session_, *levelScoreStore_, *texts_, style, LevelButtonColors(game_)});
    levelList_->packSelectEvent.Add([](const std::string& name) { Packs::Log::Info("Select {0}", name); });

    Packs::Node& pauseNode = screens.CreateChild("PopupPause");
    pauseNode.AddComponent<Packs::RectTransform>().Stretch();
    // Leaving from the pause popup makes the same choice as leaving from the in-game popup, so the
    // two must be changed together. In the tutorial the menu callback is an empty function, and
    // calling an empty std::function throws, so PopupPause has to test it before use.
    pause_ = &pauseNode.AddComponent<PopupPause>(PopupPause::Deps{
        *texts_, style, [this]() { session_.ReloadLevel(); },
        [this]() {
            if (inTutorial_) {
                FinishTutorial();
            } else {
                OpenPackList();
            }
        },
        [this]() { engine_.Quit(); }, tutorial ? std::function<void()>() : [this]() { menus_->OpenMenu(); }});
    // The tutorial builds no menu screens. That is why the pause popup gets no menu callback
    // there, and why AttachFocus and OpenMenu are kept to the game scene.
    if (tutorial) {
        menus_->Forget();
    } else {
        menus_->Build(screens);
    }

    leaderboard_->BuildScreens(screens, style, [this]() { session_.NextLevelByGameWin(); });

    // Notices from the services and the modes are shown by the in-game popup, so inGame_ has to be
    // set before either is built here.
    services_->BuildPlayScene(
        ServicesWiring::SceneParts{root, ui, screens, popupEvent_, style, [this](const std::string& text) {
                                       if (inGame_) inGame_->ShowNotice(text);
                                   }});

    modes_->BuildScene(root, ui, screens,
                       ModesWiring::SceneHooks{*inGame_, style, [this]() { OpenPackList(); },
                                               [this](const std::string& text) {
                                                   if (inGame_) inGame_->ShowNotice(text);
                                               },
                                               tutorial, options_.LevelRequested()});
    // The in-game notices, the modes' banner and the in-app banners sound as a notice.
    inAppNoticeSound_ = services_->InApp().EventShow.Scoped(
        [this](const std::string&, const std::string&) { effects_->PlayNotice(); });
    // inGame_ belongs to this scene's nodes, so this subscription needs no handle. The in-app
    // event belongs to services_, which is not made here, so its subscription is kept in a member.
    inGame_->onNoticeShown.Subscribe([this]() { effects_->PlayNotice(); });
    // Banner() may be null, and it is asked only after the modes have built their scene.
    if (modes_->Banner()) modes_->Banner()->onShown.Subscribe([this]() { effects_->PlayNotice(); });

    if (!tutorial) endless_->BuildScene(inGameNode, screens, style, popupEvent_, &screenAreas_);

    // Takes the same popupEvent_ that the pack list uses to show the level list. Init runs before
    // the end of this function, where the menu or a requested screen may open.
    popupManager_ =
        &screens.AddComponent<Packs::PopupManager>(Packs::PopupManager::Deps{popupEvent_, inGame_});
    popupManager_->Init();

    Packs::Node& focusNode = ui.CreateChild("KeyboardFocus");
    focusNode.AddComponent<Packs::RectTransform>().Stretch();
    focus_ = &focusNode.AddComponent<Packs::KeyboardFocus>(
        Packs::KeyboardFocus::Deps{*popupManager_, style, inGame_, [this]() { OpenPause(); },
                                   [this](const std::string& key) {
                                       // Under the waiting ring the old board is going: keys work the
                                       // buttons.
                                       if (endless_ && endless_->RingShowing()) return false;
                                       // Returning false leaves the key to the buttons, so the
                                       // result of OnKey decides who gets it. While a stroke can
                                       // be drawn by keys, the last callback lets the focus
                                       // release it.
                                       return keyDrawing_->OnKey(key);
                                   },
                                   [this]() { keyDrawing_->Release(); }});
    // Both calls need focus_, so they cannot move above its creation.
    if (!tutorial) menus_->AttachFocus(*focus_);
    services_->HoldWhileCardShows(focus_);

    // The effects take the board, the UI and views_, so they are wired once these are complete.
    effects_->BuildPlayScene({root, board, ui, *gameView_, session_, views_, *levelScoreStore_, *texts_});
    hintCaller_->OnEnable();
    if (tutorial) {
        // The tutorial's level comes from "tutorial.level" in the scene data, or 0 when it is not
        // set. FinishTutorial is the same exit that the in-game and pause popups use.
        effects_->BuildTutorial({root, board, &cameraNode, *gameView_, values_->passedTutorial,
                                 game_.Int("tutorial.level", 0), gameIndex_,
                                 [this]() { OpenTutorialLevel(); }, [this]() { FinishTutorial(); }});
    } else {
        // The level opens first so that a board lies under whatever follows. With no level and no
        // screen asked for, the menu opens over it; with only a screen, that screen opens and the
        // menu does not; with only a level, nothing more opens; with both, the screen opens after
        // the level.
        OpenRequestedLevel();
        // Without a level asked for, the game starts at the main menu, over the first open board.
        if (!options_.LevelRequested() && !options_.screen) menus_->OpenMenu();
        if (options_.screen) modes_->OpenScreen(*options_.screen);
    }
}

}  // namespace GameComponents
