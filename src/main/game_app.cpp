#include "main/game_app.h"

#include <filesystem>

#include "core/log.h"
#include "data_manager/binary_data_storage.h"
#include "data_manager/json_data_storage.h"
#include "engine/canvas.h"
#include "engine/scene.h"
#include "game_view/auto_play_solution.h"
#include "main/auto_play_driver.h"
#include "main/board_controller.h"
#include "main/game_flow.h"
#include "main/in_game_bar.h"
#include "main/pack_list_screen.h"

namespace GameComponents {

namespace {

std::vector<WinCountArchive> WinCountArchives(const SceneData& game) {
    std::vector<WinCountArchive> out;
    const nlohmann::json* list = game.Find("winCountArchives");
    if (!list || !list->is_array()) return out;
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_object()) continue;
        out.push_back({entry.value("id", 0), entry.value("winCountAsk", 0),
                       entry.value("askWinCountPerfect", false), entry.value("desc", std::string())});
    }
    return out;
}

}  // namespace

GameApp::GameApp(Packs::Engine& engine, GameOptions options, std::string rootFolder, std::string dataFolder)
    : engine_(engine),
      options_(std::move(options)),
      rootFolder_(std::move(rootFolder)),
      dataFolder_(std::move(dataFolder)),
      loader_(engine.Dispatcher()) {
    game_ = SceneData::Load(rootFolder_ + "/assets/config/game.json");
    boardConfig_.LoadFile(rootFolder_ + "/assets/config/board_view.json");
    catalogue_.LoadFile(rootFolder_ + "/assets/config/themes.json");

    BuildStorages();
    boardValues_ = std::make_unique<BoardViewValues>(&bridge_, boardConfig_);
    boardStores_ = std::make_unique<BoardViewStores>(catalogue_, *boardValues_);

    postScoreRankStore_ = std::make_unique<PostScoreRankStore>();
    postScoreRankStore_->PostScoreRank = &values_.Int("postScoreRank");
    postScoreRankStore_->StepEarnPostScore = &values_.String("stepEarnPostScore");
    levelScoreStore_ = std::make_unique<LevelScoreStore>(&bridge_, postScoreRankStore_.get());
    postScoreRankStore_->levelScoreStore = levelScoreStore_.get();
    bestMoveStore_.dataStore = &bridge_;
    LoadPacks();

    session_.levelScoreStore = levelScoreStore_.get();
    session_.difficultHelper = [this](int columns) {
        return packs_->difficultHelper().GetTextDifficult(columns);
    };

    gameView_.gameViewInstance = &session_;
    gameView_.levelScoreStore = levelScoreStore_.get();
    gameView_._currentMoveDrawLine = &values_.Int("currentMoveDrawLine");
    gameView_.isHexaLevelPlaying = &boardValues_->isHexaPlaying;
    gameView_.IsCircleDotThemeDefault = &boardValues_->IsCircleDotThemeDefault;
    gameView_.winCount = &values_.Int("winCount");
    gameView_.winCountPerfect = &values_.Int("winCountPerfect");

    statusUpdater_.gameViewInstance = &session_;
    statusUpdater_.canUndo = &values_.Bool("canUndo");
    statusUpdater_.CurrentMoves = &values_.Int("currentMoveDrawLine");
    statusUpdater_.bestMoveStore = &bestMoveStore_;
    statusUpdater_.bestMoveStr = &values_.String("bestMoveStr");
    statusUpdater_.countCompletePacks = &values_.Int("countCompletePacks");
    statusUpdater_.levelScoreStore = levelScoreStore_.get();
    statusUpdater_.winCount = &values_.Int("winCount");
    statusUpdater_.winCountPerfect = &values_.Int("winCountPerfect");
    statusUpdater_.winCountArchiveStores = WinCountArchives(game_);
    statusUpdater_.txtCongratulation = game_.String("texts.txtCongratulation", "Congratulations!");
    statusUpdater_.txtGotNew1Achievement = game_.String("texts.txtGotNew1Achievement", "");

    showWinCaller_.winCount = &values_.Int("winCount");

    hintCaller_.hintCount = &values_.Int("hintCount");
    hintCaller_.actionCallHint.Subscribe([this]() { session_.Hint(); });
    hintCaller_.playAdsForTakeHintFreeEvent.Subscribe([this]() {
        Packs::Log::Info("No Hints Left");
        if (bar_) bar_->ShowMessage("No hints left");
    });

    WireEvents();
}

GameApp::~GameApp() {
    // The scene's components refer to the objects above: let the scene go first.
    if (started_ && shutdownIndex_ >= 0) {
        engine_.Scenes().LoadScene(shutdownIndex_);
        engine_.Scenes().EndOfFrame();
    }
    pauseSubscription_.Reset();
    hintCaller_.OnDisable();
}

void GameApp::BuildStorages() {
    const std::string backend = game_.String("storages.backend", "json");
    if (backend == "binary") {
        storage_ = std::make_unique<Packs::BinaryDataStorage>(
            dataFolder_, game_.String("storages.files.game.binary", "GameData.dat"));
    } else {
        if (backend != "json") Packs::Log::Warning("Unknown Storage Back-End, Using JSON: {0}", backend);
        storage_ = std::make_unique<Packs::JsonDataStorage>(
            dataFolder_, game_.String("storages.files.game.json", "GameData.json"));
    }
    bridge_.target = storage_.get();
    dataManager_.dataSources.push_back(&bridge_);
    values_.Build(game_.Root().value("values", nlohmann::json::object()), {{"game", &bridge_}});
    // Saved when the app goes to the background, loses focus, is minimised and when it quits.
    pauseSubscription_ =
        engine_.OnApplicationPause.Scoped([this](bool paused) { dataManager_.OnApplicationPause(paused); });
}

void GameApp::LoadPacks() {
    // The shipped list reads its packs from assets/; a list given with --packs from its own folder.
    const std::string path =
        options_.packList ? *options_.packList : rootFolder_ + "/assets/config/packs.json";
    const std::string assetRoot = options_.packList
                                      ? std::filesystem::path(*options_.packList).parent_path().string()
                                      : rootFolder_ + "/assets";
    std::string error;
    packs_ = PackCatalog::LoadFile(path, assetRoot, engine_.Dispatcher(), loader_, error);
    if (!packs_) {
        Packs::Log::Error("Playing Without Packs: {0}", error);
        packs_ = PackCatalog::LoadText(R"({"packs": []})", assetRoot, engine_.Dispatcher(), loader_, error);
    }
}

LevelDataObject* GameApp::FirstFreePlayPack() const {
    for (const PackGroup& group : packs_->freePlay().groups) {
        if (!group.packs.empty()) return group.packs.front();
    }
    return nullptr;
}

void GameApp::WireEvents() {
    gameView_.onGeneratedLevel.Subscribe([this](const LevelData& level) { OnLevelGenerated(level); });
    gameView_.onWinEvent.Subscribe([this]() { OnWin(); });
    showWinCaller_.winGameLiteEvent.Subscribe([this]() { ShowWinBadge(); });
    showWinCaller_.winGameFullEvent.Subscribe([this]() { ShowWinBadge(); });

    // Until the board-complete screens exist, moving on to the next board is accepted at once.
    session_.onTriggerAskPlayNextBoardInGroup.Subscribe([this]() {
        if (session_.NextGroupLevel.empty()) return;
        session_.CurrentGroupLevel = session_.NextGroupLevel;
        session_.OpenLevel(session_.CurrentGroupLevel.front());
    });
    session_.onTriggerPassedAllLevelInGroup.Subscribe([this]() {
        if (bar_) bar_->ShowMessage("Every board done!");
        if (packList_ && !options_.quitAfterWin) packList_->Show();
    });
    statusUpdater_.sendNotiArchievementEvent.Subscribe(
        [](int id, const std::string& title, const std::string& message) {
            Packs::Log::Info("Achievement {0}: {1} {2}", id, title, message);
        });
}

void GameApp::Start() {
    sceneIndex_ = engine_.Scenes().AddScene("Game", [this](Packs::Scene& scene) { BuildScene(scene); });
    shutdownIndex_ = engine_.Scenes().AddScene("Shutdown", [](Packs::Scene&) {});
    engine_.Scenes().LoadScene(sceneIndex_);
    started_ = true;
}

void GameApp::BuildScene(Packs::Scene& scene) {
    Packs::Node& root = scene.Root();
    postScoreRankStore_->Init();

    Packs::Node& cameraNode = root.CreateChild("BoardCamera");
    cameraNode.SetLocalPosition({0, 0, -10});
    auto& camera = cameraNode.AddComponent<Packs::Camera>();
    engine_.SetMainCamera(&camera);

    Packs::Node& board = root.CreateChild("Board");
    boardController_ = &board.AddComponent<BoardController>(gameView_, camera);
    views_ = BoardViewFactory::Build(board, camera, boardConfig_, *boardStores_, *boardValues_,
                                     &session_.listCellLevelGen());
    gameView_.cam = views_.cam;
    gameView_.boardBgView = views_.boardBgView;
    gameView_.lineFillView = views_.lineFillView;
    gameView_.colorDotPooler = views_.colorDotPooler;
    gameView_.miniDotPooler = views_.miniDotPooler;
    gameView_.hintDotPooler = views_.hintDotPooler;
    gameView_.autoGuildeView = views_.autoGuildeView;
    gameView_.fingerView = views_.fingerView;

    autoPlay_ = &root.CreateChild("SelfPlay").AddComponent<AutoPlayDriver>(camera, board);

    GameFlow::Commands commands;
    commands.undo = [this]() { session_.Undo(); };
    commands.hint = [this]() { SpendHint(); };
    commands.restart = [this]() { session_.ReloadLevel(); };
    commands.nextLevel = [this]() { StepLevel(1); };
    commands.previousLevel = [this]() { StepLevel(-1); };
    flow_ = &root.CreateChild("Flow").AddComponent<GameFlow>(commands);

    Packs::Node& ui = root.CreateChild("UI");
    ui.AddComponent<Packs::Canvas>();
    UiStyle style;
    InGameBar::Wiring barWiring;
    barWiring.session = &session_;
    barWiring.gameView = &gameView_;
    barWiring.hintCount = &values_.Int("hintCount");
    barWiring.currentMoves = &values_.Int("currentMoveDrawLine");
    barWiring.bestMoveStr = &values_.String("bestMoveStr");
    barWiring.onHint = [this]() { SpendHint(); };
    barWiring.onOpenPacks = [this]() {
        if (packList_) packList_->Show();
    };
    barWiring.onStepLevel = [this](int delta) { StepLevel(delta); };
    barWiring.result = [this](const std::string& id) { return levelScoreStore_->GetLevelScore(id); };
    barWiring.packName = [this]() {
        return session_.CurrentPack ? session_.CurrentPack->NamePack() : std::string();
    };
    Packs::Node& barNode = ui.CreateChild("Bar");
    barNode.AddComponent<Packs::RectTransform>().Stretch();
    bar_ = &barNode.AddComponent<InGameBar>(barWiring, style);

    PackListScreen::Wiring listWiring;
    listWiring.session = &session_;
    listWiring.packs = &packs_->freePlay();
    listWiring.levelScoreStore = levelScoreStore_.get();
    Packs::Node& listNode = ui.CreateChild("PackList");
    listNode.AddComponent<Packs::RectTransform>().Stretch();
    packList_ = &listNode.AddComponent<PackListScreen>(listWiring, style);

    hintCaller_.OnEnable();
    OpenRequestedLevel();
}

void GameApp::Fail(const std::string& line) {
    Packs::Log::Error("{0}", line);
    badRequest_ = true;
    if (options_.autoplay || options_.quitAfterWin) engine_.Quit();
}

void GameApp::OpenRequestedLevel() {
    if (!options_.pack) {
        OpenFirstFreePlayPack();
        return;
    }
    LevelDataObject* pack = packs_->FindPack(*options_.pack);
    if (!pack) {
        Fail(Packs::Format("Cannot Find Pack: {0}", *options_.pack));
        if (packList_ && !options_.autoplay && !options_.quitAfterWin) packList_->Show();
        return;
    }
    const std::size_t count = pack->AllLevelInfoData().size();
    if (static_cast<std::size_t>(options_.level) >= count) {
        Fail(Packs::Format("Pack {0} Has No Level {1} (It Has {2})", *options_.pack, options_.level, count));
        return;
    }
    packList_->OpenLevelOfPack(*pack, options_.level);
}

void GameApp::OpenFirstFreePlayPack() {
    LevelDataObject* pack = FirstFreePlayPack();
    if (!pack) {
        Packs::Log::Warning("No Free Play Pack Is Configured");
        return;
    }
    // The first board that still has a level without a result, else the first board.
    const LevelInfoGroups& groups = pack->CachedGroupLevelInfo();
    if (groups.empty()) return;
    int page = groups.front().idPage;
    for (const LevelInfoGroup& group : groups) {
        bool open = false;
        for (const LevelDataInfo& info : group.infos) {
            if (levelScoreStore_->GetLevelScore(info.id) == PassedEnum::None) open = true;
        }
        if (open) {
            page = group.idPage;
            break;
        }
    }
    packList_->OpenBoard(*pack, page);
}

void GameApp::OnLevelGenerated(const LevelData& level) {
    statusUpdater_.TriggerSetup(level);
    Packs::Log::Info("Level Opened: {0} Result: {1} Best: {2}", level.id,
                     static_cast<int>(levelScoreStore_->GetLevelScore(level.id)),
                     values_.String("bestMoveStr").Value());
    // The award list of the win screen holds the awards of one win.
    postScoreRankStore_->ClearStepEarnPostScore();
    if (bar_) bar_->HideBadge();
    if (selfPlayStarted_ || !autoPlay_) return;
    if (options_.autoplay) {
        selfPlayStarted_ = true;
        autoPlay_->Play(AutoPlaySolution::SolutionSteps(level));
    } else if (!options_.dragCells.empty()) {
        selfPlayStarted_ = true;
        autoPlay_->Play(AutoPlaySolution::DragSteps(level, options_.dragCells));
    }
}

void GameApp::OnWin() {
    won_ = true;
    statusUpdater_.TriggerWin();
    if (const LevelData* level = session_.CurrentLevel()) {
        // The bar shows the best move as it stands after this win.
        const int best = bestMoveStore_.GetBestMove(level->id);
        if (best > 0) values_.String("bestMoveStr").SetValue(std::to_string(best));
        Packs::Log::Info("Level Won: {0} Result: {1} Moves: {2}", level->id,
                         static_cast<int>(levelScoreStore_->GetLevelScore(level->id)),
                         values_.Int("currentMoveDrawLine").Value());
    }
    const double delay = game_.Float("session.winScreenDelaySeconds", 0.6f);
    if (flow_) {
        flow_->After(delay, [this]() { showWinCaller_.ShowWinPopup(); });
    } else {
        showWinCaller_.ShowWinPopup();
    }
}

void GameApp::ShowWinBadge() {
    const LevelData* level = session_.CurrentLevel();
    const bool perfect = level && levelScoreStore_->GetLevelScore(level->id) == PassedEnum::PassedPerfect;
    if (bar_) bar_->ShowWinBadge(perfect);
    if (options_.quitAfterWin && flow_) {
        flow_->AfterFrames(game_.Int("session.framesAfterWinBeforeQuit", 45), [this]() { engine_.Quit(); });
    }
}

void GameApp::SpendHint() {
    hintCaller_.CallHint();
}

bool GameApp::StepLevel(int delta) {
    const LevelData* current = session_.CurrentLevel();
    if (!current || session_.DictBoardInGroupLevels.empty()) return false;
    std::vector<std::pair<int, const LevelData*>> order;
    for (const auto& [page, levels] : session_.DictBoardInGroupLevels) {
        for (const LevelData& level : levels) order.emplace_back(page, &level);
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i].second->id != current->id) continue;
        const long target = static_cast<long>(i) + delta;
        if (target < 0 || target >= static_cast<long>(order.size())) return false;
        const auto& [page, level] = order[static_cast<std::size_t>(target)];
        const LevelData next = *level;
        session_.CurrentGroupLevel = session_.DictBoardInGroupLevels[page];
        session_.OpenLevelWithEffect(next);
        return true;
    }
    return false;
}

int GameApp::ExitCode() const {
    if (badRequest_) return kExitBadRequest;
    if (!options_.quitAfterWin) return 0;
    return won_ ? kExitWon : kExitNotWon;
}

}  // namespace GameComponents
