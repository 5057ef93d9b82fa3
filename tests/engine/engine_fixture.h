#pragma once
// A running engine with one empty scene on a null platform, advanced 0.1 s per frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/null_host.h"
#include "engine/null_platform.h"
#include "engine/scene.h"

namespace Packs::testing {

class EngineFixture : public ::testing::Test {
  protected:
    EngineFixture() {
        engine.Clock().SetFixedStep(0.1);
        engine.SetScreen(host.Screen());
        engine.Scenes().AddScene("Test", {});
        engine.Scenes().LoadScene(0);
        engine.EndFrame();
    }
    Scene& GetScene() { return *engine.Scenes().ActiveScene(); }
    Node& Root() { return GetScene().Root(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(0);
    }

    std::vector<std::string> log;  // outlives the engine: components may write to it while torn down
    NullPlatform platform;
    NullHost host;
    Engine engine{platform.Services()};
};

// Writes "<name>:<Hook>" for each lifecycle call into a shared log.
class Recorder : public Component {
  public:
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

  protected:
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update(float) override { Add("Update"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

  private:
    void Add(const char* hook) { log_.push_back(name_ + ":" + hook); }
    std::vector<std::string>& log_;
    std::string name_;
};

}  // namespace Packs::testing
