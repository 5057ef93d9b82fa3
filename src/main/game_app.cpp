/*
 * Forwards each call on the application object to the GameRoot it owns, which holds the game's
 * state and does the work. The root is built in the constructor and lives as long as the
 * application object, so the forwarding methods use it without a null check. The file also defines
 * the root's own Parts, which bundles its members into one GameParts value for callers.
 */
#include "main/game_app.h"

#include <nlohmann/json.hpp>

#include "app/catalog_text_source.h"
#include "main/game_parts.h"
#include "main/game_root.h"

namespace GameComponents {

GameApp::GameApp(Packs::Engine& engine, GameOptions options, std::string rootFolder, std::string dataFolder)
    : root_(std::make_unique<GameRoot>(engine, std::move(options), std::move(rootFolder),
                                       std::move(dataFolder))) {}

// Defaulted here rather than inline because destroying the owned root needs the complete GameRoot
// type, which game_root.h brings in.
GameApp::~GameApp() = default;

void GameApp::Start() {
    root_->Start();
}

void GameApp::UseNotificationManager(std::unique_ptr<Packs::INotificationManager> manager) {
    root_->UseNotificationManager(std::move(manager));
}

void GameApp::KeepSaved(Packs::AbstractDataStorage& storage) {
    root_->KeepSaved(storage);
}

int GameApp::ExitCode() const {
    return root_->ExitCode();
}

bool GameApp::Ready() const {
    return root_->Ready();
}

nlohmann::json GameApp::State() const {
    return root_->State();
}

bool GameApp::WriteState(const std::string& path) const {
    return root_->WriteState(path);
}

int GameApp::StartupSceneIndex() const {
    return root_->StartupSceneIndex();
}

int GameApp::TutorialSceneIndex() const {
    return root_->TutorialSceneIndex();
}

int GameApp::GameSceneIndex() const {
    return root_->GameSceneIndex();
}

bool GameApp::Won() const {
    return root_->Won();
}

void GameApp::OpenEndless() {
    root_->OpenEndless();
}

GameParts GameApp::Parts() {
    return root_->Parts();
}

// The initialisers are matched by position, so their order must follow GameParts. Pointers taken
// with get() stay owned by the root: they must not be deleted or used after it is gone, and one is
// null if its part does not exist at the time of the call. texts_ is dereferenced, so it must be
// set before this runs.
GameParts GameRoot::Parts() {
    return GameParts{session_,
                     popupEvent_,
                     *texts_,
                     values_,
                     gameView_.get(),
                     levelScoreStore_.get(),
                     bestMoveStore_.get(),
                     packs_.get(),
                     boardValues_.get(),
                     boardStores_.get(),
                     clock_.get(),
                     modes_.get(),
                     menus_.get(),
                     leaderboard_.get(),
                     services_.get(),
                     effects_.get(),
                     endless_.get(),
                     inGame_,
                     packList_,
                     levelList_,
                     pause_,
                     focus_,
                     keyDrawing_.get()};
}

}  // namespace GameComponents
