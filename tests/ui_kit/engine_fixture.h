#pragma once
// A running engine with one empty scene on the null platform, stepped by a fixed 1/60 s frame.

#include <memory>
#include <string>
#include <utility>

#include "core/log.h"
#include "engine/engine.h"
#include "engine/null_platform.h"
#include "engine/scene.h"

namespace ScreensTest {

inline constexpr double kFrame = 1.0 / 60.0;

struct EngineFixture {
    Packs::LogCapture quiet;  // keeps engine chatter out of the test output
    Packs::NullPlatform platform;
    Packs::Engine engine{platform.Services()};

    EngineFixture() {
        engine.Clock().SetFixedStep(kFrame);
        engine.Scenes().AddScene("Test", nullptr);
        engine.Scenes().LoadScene(0);
        engine.Scenes().EndOfFrame();
    }

    Packs::Scene& Scene() { return *engine.Scenes().ActiveScene(); }
    Packs::Node& Root() { return Scene().Root(); }

    // Puts a tree built outside the scene into it (it becomes live: Awake, OnEnable).
    Packs::Node& Attach(std::unique_ptr<Packs::Node> node) { return Root().AddChild(std::move(node)); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(kFrame);
    }
    // Frames covering `seconds` of game time, rounded up.
    void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.999)); }
};

}  // namespace ScreensTest
