/*
 * Runs the tutorial scene as two separate tasks, one that opens the level or skips ahead and one
 * that leaves after a delay. Both end in Load, whose loading_ flag lets the scene change through
 * only once per instance.
 */
#include "board_view/tutorial_screen_view.h"

namespace GameComponents {

void TutorialScreenView::ProcessTutorial() {
    process_.Stop();
    if (IsActiveAndEnabled()) process_ = StartTask(Process());
}

Packs::Task TutorialScreenView::Process() {
    co_await Packs::NextFrame();
    if (deps_.passedTutorial.Value()) {
        Load();
        co_return;
    }
    if (deps_.openTutorialLevel) deps_.openTutorialLevel(indexLevelLoad);
    loadedTutorialLevelEvent.Raise();
    if (deps_.gameViewCam) {
        Packs::Vector3 p = deps_.gameViewCam->WorldPosition();
        p.y += 0.5f;
        deps_.gameViewCam->SetWorldPosition(p);
    }
}

void TutorialScreenView::LoadGamePlayScene() {
    // Repeated calls during the wait are ignored, so they do not restart the delay.
    if (waiting_.IsRunning() || loading_) return;
    if (IsActiveAndEnabled()) waiting_ = StartTask(WaitAndLoad());
}

Packs::Task TutorialScreenView::WaitAndLoad() {
    co_await Packs::Seconds(timeWaitingLoadGamePlayScene);
    deps_.passedTutorial.SetValue(true);
    Load();
}

void TutorialScreenView::Load() {
    if (loading_) return;
    // Set before the callback, so a call back into Load from there returns at once.
    loading_ = true;
    if (deps_.loadScene) deps_.loadScene(gameplaySceneIndex);
}

}  // namespace GameComponents
