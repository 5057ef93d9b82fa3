#pragma once
// TutorialScreenView: the tutorial scene's flow. One frame after it starts: when the tutorial has
// been passed, the game scene loads; otherwise the tutorial level opens, loadedTutorialLevelEvent
// is raised and the board camera moves up by half a board unit. LoadGamePlayScene waits
// timeWaitingLoadGamePlayScene seconds, marks the tutorial passed and loads the game scene.

#include <functional>

#include "core/event.h"
#include "data_manager/saved_data_bool_object.h"
#include "engine/component.h"
#include "engine/task.h"

namespace GameComponents {

class TutorialScreenView : public Packs::Component {
  public:
    struct Deps {
        Packs::SavedDataBoolObject& passedTutorial;
        // Opens level indexLevelLoad of the tutorial pack through the session.
        std::function<void(int indexLevelLoad)> openTutorialLevel;
        // Loads the game scene.
        std::function<void(int gameplaySceneIndex)> loadScene;
        Packs::Node* gameViewCam = nullptr;  // optional
    };
    explicit TutorialScreenView(Deps deps) : deps_(std::move(deps)) {}

    int gameplaySceneIndex = 2;
    int indexLevelLoad = 0;
    float timeWaitingLoadGamePlayScene = 1.0f;
    Packs::Event<> loadedTutorialLevelEvent;

    void ProcessTutorial();
    void LoadGamePlayScene();
    bool Loading() const { return loading_; }

  protected:
    void Start() override { ProcessTutorial(); }

  private:
    Packs::Task Process();
    Packs::Task WaitAndLoad();
    void Load();

    Deps deps_;
    Packs::TaskHandle process_;
    Packs::TaskHandle waiting_;
    bool loading_ = false;
};

}  // namespace GameComponents
