#pragma once
// EngineTestScene: a small scene that exercises the engine end to end (world shapes through
// the camera, a tween, a UI canvas with a button and texts, fingers, pause). pipework-demo starts
// it with --test-scene.
// It logs "Test scene: finger {0} down at {1}", "Test scene: button clicked {0} times" and
// "Test scene: paused {0}", which the end-to-end test reads. The tap count is kept in the stored
// preferences ("EngineTestTaps"), so it carries over between runs with the same data folder.

#include "engine/engine.h"

namespace Packs {

class EngineTestScene {
  public:
    static void Build(Scene& scene, Engine& engine);
};

}  // namespace Packs
