/*
 * Checks start-up: the run settings applied around the init actions, the choice of the scene that
 * follows, and the values read from startup.json. The scene tests run a real Engine on
 * NullPlatform: a test sets the fixture's fields and the stored flag, loads scene 0, then steps
 * frames until another scene is active. The flag lives in memory storage owned by the fixture, so
 * cases share no saved data. Log output is captured, so messages can be checked as results.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/recording_run_settings.h"
#include "app/startup_config.h"
#include "app/startup_scene.h"
#include "app/startup_scene_values.h"
#include "app_fixture.h"
#include "core/log.h"
#include "data_manager/memory_data_storage.h"
#include "data_manager/saved_data_bool_object.h"
#include "engine/engine.h"
#include "engine/null_platform.h"

namespace Packs {
namespace {

// Attaching the node is what runs the config, so the actions must be filled in before Attach.
// Frame rate, vsync and sleep settings come first, then the entries in index order, with two
// actions of one entry run in the order they were added. RunInBackground=false comes last.
TEST(StartupConfigTest, FixesTheRunSettingsAroundTheInitActionsInOrder) {
    AppTest::EngineFixture f;
    RecordingRunSettings settings;
    auto node = std::make_unique<Node>("Startup");
    auto& config = node->AddComponent<StartupConfig>(settings);
    config.initActions.resize(4);
    config.initActions[0].Add([&] { settings.calls.push_back("ads"); });
    // [1] is an empty entry
    config.initActions[2].Add([&] { settings.calls.push_back("analytics"); });
    config.initActions[2].Add([&] { settings.calls.push_back("analytics 2"); });
    config.initActions[3].Add([&] { settings.calls.push_back("remote config"); });
    f.Attach(std::move(node));
    EXPECT_EQ(settings.calls, (std::vector<std::string>{"TargetFrameRate=60", "VSyncCount=0",
                                                        "NeverSleep=true", "ads", "analytics", "analytics 2",
                                                        "remote config", "RunInBackground=false"}));
}

// The game's three scenes on the null platform: the start-up scene carries StartupScene.
struct ScenesFixture {
    // Members are built from top to bottom: the engine takes the platform's services and the flag
    // takes the storage, so this order matters.
    LogCapture quiet;
    NullPlatform platform;
    Engine engine{platform.Services()};
    MemoryDataStorage storage;
    SavedDataBoolObject passedTutorial{&storage, "PassedTutorial", false};
    int tutorialIndex = 1;
    bool force = false;

    ScenesFixture() {
        engine.Clock().SetFixedStep(AppTest::kFrame);
        // Build indices follow the order of registration: Startup 0, Tutorial 1, Game 2. The
        // builder captures this and reads tutorialIndex and force when the scene is loaded, so a
        // test can change them after construction but before LoadSceneNow.
        engine.Scenes().AddScene("Startup", [this](Scene& scene) {
            auto& startup = scene.Root().CreateChild("Startup").AddComponent<StartupScene>(passedTutorial);
            startup.tutorialSceneBuildIndex = tutorialIndex;
            startup.mainSceneBuildIndex = 2;
            startup.forceMainScene = force;
        });
        engine.Scenes().AddScene("Tutorial", nullptr);
        engine.Scenes().AddScene("Game", nullptr);
    }
    std::string Active() const { return const_cast<Engine&>(engine).Scenes().ActiveScene()->Name(); }
    // Frames until the start-up scene is replaced (at most `limit`); the scene then active.
    std::string RunUntilReplaced(int limit = 10) {
        // A scene that is never replaced ends the loop at the limit and gives "Startup", which is
        // how a failed load shows.
        for (int i = 0; i < limit && Active() == "Startup"; ++i) engine.Step(AppTest::kFrame);
        return Active();
    }
};

TEST(StartupSceneTest, LoadsTheTutorialOrTheGameByThePassedTutorialFlag) {
    struct Case {
        std::optional<bool> stored;  // nothing: a fresh data folder
        bool force;
        const char* scene;
    };
    // With nothing stored the flag has its false default, so the first row acts like the second.
    // The last row shows force winning over a false flag.
    const Case cases[] = {
        {std::nullopt, false, "Tutorial"},
        {false, false, "Tutorial"},
        {true, false, "Game"},
        {false, true, "Game"},
    };
    for (const Case& c : cases) {
        ScenesFixture f;
        f.force = c.force;
        if (c.stored) f.passedTutorial.SetValue(*c.stored);
        f.engine.Scenes().LoadSceneNow(0);
        f.engine.Step(AppTest::kFrame);
        EXPECT_EQ(f.Active(), "Startup");  // the load runs over the next frames
        EXPECT_EQ(f.RunUntilReplaced(), c.scene);
        EXPECT_EQ(f.engine.Scenes().ActiveScene()->BuildIndex(), std::string(c.scene) == "Game" ? 2 : 1);
    }
}

TEST(StartupSceneTest, ABadSceneIndexIsLoggedAndTheStartUpSceneStays) {
    ScenesFixture f;
    // Indices 0 to 2 exist, and the flag is still false, so the tutorial branch is taken and asks
    // for scene 7.
    f.tutorialIndex = 7;
    LogCapture log;
    f.engine.Scenes().LoadSceneNow(0);
    EXPECT_EQ(f.RunUntilReplaced(5), "Startup");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot load scene 7"));
}

TEST(StartupSceneValuesTest, TheShippedValuesAreCompleteAndConsistent) {
    LogCapture log;
    const StartupSceneValues v =
        StartupSceneValues::Load(std::string(PIPEWORK_SOURCE_DIR) + "/assets/config/startup.json");
    // The streamed text is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    EXPECT_EQ(v.startupSceneBuildIndex, 0);
    EXPECT_EQ(v.tutorialSceneBuildIndex, 1);
    EXPECT_EQ(v.mainSceneBuildIndex, 2);
    EXPECT_EQ(v.appIdName, "PIPEWORK");
    const std::string path = "/app/config?name=";
    // Sizes are unsigned: without this assert, a URL shorter than the path would make the
    // subtraction below wrap.
    ASSERT_GE(v.baseUrl.size(), path.size());
    EXPECT_EQ(v.baseUrl.substr(v.baseUrl.size() - path.size()), path);
    EXPECT_FALSE(v.starMarks.empty());
    EXPECT_EQ(v.starMarks.size(), v.starSizes.size());
    EXPECT_GT(Vector2::Distance(v.arrowPos1, v.arrowPos2), 0.05f);
}

TEST(StartupSceneValuesTest, MissingOrMistypedValuesWarnAndKeepTheDefaults) {
    LogCapture log;
    const StartupSceneValues v = StartupSceneValues::FromJson(
        nlohmann::json::parse(R"({"scenes": {"tutorialSceneBuildIndex": "one", "mainSceneBuildIndex": 5},
                                 "genStarAnimView": {"stars": [{"mark": [1, 2], "size": 3}, {"mark": [1]}]}})"),
        "startup.json");
    EXPECT_EQ(v.tutorialSceneBuildIndex, 1);
    EXPECT_EQ(v.mainSceneBuildIndex, 5);
    // Entry 1 has a one-number mark and no size, so it is dropped whole and both lists keep one
    // matching element.
    EXPECT_EQ(v.starMarks, std::vector<Vector2>{Vector2(1, 2)});
    EXPECT_EQ(v.starSizes, std::vector<float>{3});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "scenes.tutorialSceneBuildIndex in startup.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "genStarAnimView.stars[1]"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "moveToNewVersion.baseUrl"));
}

}  // namespace
}  // namespace Packs
