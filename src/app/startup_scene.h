#pragma once
// StartupScene: when the start-up scene starts, loads the game scene when the tutorial has been
// passed, else the tutorial scene, asynchronously by build index. The start-up scene lives until
// the chosen scene replaces it.

#include "data_manager/saved_data_bool_object.h"
#include "engine/component.h"
#include "engine/task.h"

namespace Packs {

class StartupScene : public Component {
  public:
    explicit StartupScene(SavedDataBoolObject& passedTutorial) : passedTutorial_(passedTutorial) {}

    int tutorialSceneBuildIndex = 1;
    int mainSceneBuildIndex = 2;
    // Opens the game scene whatever the tutorial flag (a level asked for on the command line).
    bool forceMainScene = false;

    // mainSceneBuildIndex when the tutorial is passed (or forceMainScene), else tutorialSceneBuildIndex.
    int ChooseSceneIndex();
    // Starts loading the scene and resumes once per frame until the engine reports it loaded.
    Task LoadAsyncScene(int sceneIndex);

  protected:
    void Start() override;

  private:
    SavedDataBoolObject& passedTutorial_;
};

}  // namespace Packs
