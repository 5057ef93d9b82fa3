/*
 * Checks scene loading, pause and quit events, the main-thread dispatcher and audio sources. The
 * Scenes fixture registers two scene builders, each making a node with a Recorder tagged with the
 * scene's name, so the log shows whose hooks ran. A load request leaves the current scene in
 * place, and the swap comes at the end of a later engine.Step, so tests step before they look at
 * ActiveScene. The audio test reads back the clips that the platform object recorded as played.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/log.h"
#include "engine/task.h"
#include "engine_fixture.h"

namespace Packs::testing {
namespace {

using ::testing::ElementsAre;

class Scenes : public ::testing::Test {
  protected:
    Scenes() {
        engine.Clock().SetFixedStep(0.1);
        for (const char* name : {"Startup", "Game"}) {
            // The order of registration gives the build index: Startup is 0 and Game is 1. The
            // builder runs later, when the scene loads; its copied name pointer is still good then
            // because it points at a string literal.
            engine.Scenes().AddScene(name, [this, name](Scene& s) {
                s.Root().CreateChild("content").AddComponent<Recorder>(log, name);
            });
        }
    }
    // Members are destroyed in reverse order, so the engine goes first, while the platform it uses
    // and the log its Recorders write to still exist.
    std::vector<std::string> log;
    NullPlatform platform;
    Engine engine{platform.Services()};
};

TEST_F(Scenes, LoadReplacesTheActiveSceneAtTheEndOfTheFrame) {
    engine.Scenes().LoadScene(0);
    EXPECT_EQ(engine.Scenes().ActiveScene(), nullptr);
    engine.Step(0);
    ASSERT_NE(engine.Scenes().ActiveScene(), nullptr);
    EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Startup");
    EXPECT_EQ(engine.Scenes().ActiveScene()->BuildIndex(), 0);
    // Gets Startup's Start out of the way, so that the next frame logs a plain Update.
    engine.Step(0);
    log.clear();
    engine.Scenes().LoadScene(1);
    // The old scene still gets its full frame and is then torn down completely before the new one
    // wakes. Game's Start belongs to the following frame.
    engine.Step(0);
    EXPECT_THAT(log, ElementsAre("Startup:Update", "Startup:OnDisable", "Startup:OnDestroy", "Game:Awake",
                                 "Game:OnEnable"));
    EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Game");
}

TEST_F(Scenes, AsyncLoadIsAwaitableFromATaskOfTheOldScene) {
    engine.Scenes().LoadScene(0);
    engine.Step(0);
    struct Loader : Component {
        std::vector<std::string>* log = nullptr;
        void Start() override {
            // The component is passed as a parameter, not captured: a coroutine keeps its
            // parameters, but the lambda object with its captures is gone once this statement
            // ends.
            StartTask([](Loader& self) -> Task {
                auto op = self.GetEngine()->Scenes().LoadSceneAsync(1);
                while (!op->isDone) {
                    self.log->push_back("waiting");
                    co_await NextFrame();
                }
                self.log->push_back("never: the loader went with its scene");
            }(*this));
        }
    };
    engine.Scenes().ActiveScene()->Root().CreateChild("loader").AddComponent<Loader>().log = &log;
    log.clear();
    // The task polls in the first two steps, then the swap destroys its component and stops it in
    // mid-wait. It therefore never sees isDone, and work meant to follow a load cannot live in the
    // scene being replaced.
    for (int i = 0; i < 4; ++i) engine.Step(0);
    EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Game");
    EXPECT_EQ(std::count(log.begin(), log.end(), "waiting"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "never: the loader went with its scene"), 0);
}

TEST_F(Scenes, BadIndexIsAnErrorAndKeepsTheScene) {
    engine.Scenes().LoadScene(0);
    engine.Step(0);
    LogCapture capture;
    engine.Scenes().LoadScene(5);
    // A bad index gives a null operation, so a caller who polls isDone has to check the pointer
    // first. The blocking call reports the error in the log instead, and neither leaves a load
    // pending for the next step.
    EXPECT_EQ(engine.Scenes().LoadSceneAsync(-1), nullptr);
    engine.Step(0);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Cannot load scene 5: there are 2 scenes"));
    EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Startup");
}

TEST_F(Scenes, PauseIsRaisedOncePerChangeAndQuitPausesFirst) {
    std::vector<std::string> events;
    engine.OnApplicationPause.Subscribe([&](bool p) { events.push_back(p ? "pause" : "resume"); });
    engine.OnApplicationQuit.Subscribe([&] { events.push_back("quit"); });
    engine.SetPaused(true);
    engine.SetPaused(true);
    engine.SetPaused(false);
    // The engine was just resumed, so quitting raises a pause of its own before the quit event.
    // The second call raises nothing.
    engine.Quit();
    engine.Quit();
    EXPECT_THAT(events, ElementsAre("pause", "resume", "pause", "quit"));
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(Scenes, MainThreadActionsRunAtTheStartOfTheNextFrame) {
    int ran = 0;
    engine.Dispatcher().Enqueue([&] { ++ran; });
    // Enqueue does not run the action on the spot, even when called from the main thread.
    EXPECT_EQ(ran, 0);
    engine.Step(0);
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace Packs::testing

#include "engine/audio_source.h"

namespace Packs::testing {
namespace {

using AudioSourceTest = EngineFixture;

TEST_F(AudioSourceTest, PlaysThroughThePlatformAndStopsWithItsNode) {
    Node& n = Root().CreateChild("music");
    auto& source = n.AddComponent<AudioSource>();
    source.SetClip("theme.ogg");
    source.SetLoop(true);
    source.SetVolume(0.4f);
    source.Play();
    // The one-shot's volume is fixed when it starts, at 0.4 * 0.5 = 0.2. The later SetVolume(1.5f)
    // reaches only the looping voice, where it is clamped to 1.
    source.PlayOneShot("click.wav", 0.5f);
    source.SetVolume(1.5f);
    const auto& played = platform.audio.PlayedClips();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].clip, "theme.ogg");
    EXPECT_TRUE(played[0].loop);
    EXPECT_FLOAT_EQ(played[0].volume, 1.0f) << "volume is clamped and reaches the playing voice";
    EXPECT_EQ(played[1].clip, "click.wav");
    EXPECT_FALSE(played[1].loop);
    EXPECT_FLOAT_EQ(played[1].volume, 0.2f);

    Node tpl("template");
    auto& idle = tpl.AddComponent<AudioSource>();
    idle.SetClip("x.wav");
    idle.Play();  // outside a scene: nothing to play on
    EXPECT_EQ(platform.audio.PlayedClips().size(), 2u);
}

}  // namespace
}  // namespace Packs::testing
