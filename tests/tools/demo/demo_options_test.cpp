// pipework-demo's own option picks the scene; every other argument goes on to the run options in
// its order.
#include "demo/demo_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Packs::DemoOptions;
using Kind = DemoOptions::SceneKind;

TEST(DemoOptionsTest, TestSceneFlagPicksTheEngineSceneAndTheRestGoesOn) {
    struct Case {
        std::vector<std::string> args;
        Kind scene;
        std::vector<std::string> runArgs;
    };
    const Case cases[] = {
        {{}, Kind::ScreenKit, {}},
        {{"--offscreen", "--frames", "3"}, Kind::ScreenKit, {"--offscreen", "--frames", "3"}},
        {{"--test-scene"}, Kind::EngineTest, {}},
        {{"--offscreen", "--test-scene", "--script", "s.txt"},
         Kind::EngineTest,
         {"--offscreen", "--script", "s.txt"}},
        // Unknown words are the run options' to refuse.
        {{"--demo", "--fast"}, Kind::ScreenKit, {"--demo", "--fast"}},
    };
    for (const Case& c : cases) {
        const DemoOptions o = DemoOptions::Parse(c.args);
        EXPECT_EQ(o.scene, c.scene) << ::testing::PrintToString(c.args);
        EXPECT_EQ(o.runArgs, c.runArgs) << ::testing::PrintToString(c.args);
    }
}

}  // namespace
