#pragma once
// A running engine with one empty scene on the null platform, stepped by a fixed 1/60 s frame.

#include <memory>

#include "core/log.h"
#include "engine/engine.h"
#include "engine/null_platform.h"
#include "engine/scene.h"

namespace AppTest {

inline constexpr double kFrame = 1.0 / 60.0;

struct EngineFixture {
    Packs::NullPlatform platform;
    Packs::Engine engine{platform.Services()};

    EngineFixture() {
        engine.Clock().SetFixedStep(kFrame);
        engine.Scenes().AddScene("Test", nullptr);
        engine.Scenes().LoadSceneNow(0);
    }

    Packs::Node& Root() { return engine.Scenes().ActiveScene()->Root(); }
    Packs::Node& Attach(std::unique_ptr<Packs::Node> node) { return Root().AddChild(std::move(node)); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(kFrame);
    }
};

}  // namespace AppTest
