/*
 * Picks a build index and loads that scene in a task started from Start.
 */
#include "app/startup_scene.h"

#include "engine/engine.h"

namespace Packs {

int StartupScene::ChooseSceneIndex() {
    if (forceMainScene) return mainSceneBuildIndex;
    return passedTutorial_.Value() ? mainSceneBuildIndex : tutorialSceneBuildIndex;
}

void StartupScene::Start() {
    StartTask(LoadAsyncScene(ChooseSceneIndex()));
}

Task StartupScene::LoadAsyncScene(int sceneIndex) {
    Engine* engine = GetEngine();
    if (engine == nullptr) co_return;
    // Holding the shared operation across the frame waits keeps isDone readable until the loop
    // ends.
    std::shared_ptr<AsyncOperation> operation = engine->Scenes().LoadSceneAsync(sceneIndex);
    if (!operation) co_return;  // a bad index, already logged
    while (!operation->isDone) co_await NextFrame();
}

}  // namespace Packs
