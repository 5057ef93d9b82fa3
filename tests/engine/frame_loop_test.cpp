#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/frame_loop.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/run_options.h"
#include "engine/script_player.h"
#include "engine_fixture.h"

namespace Packs::testing {
namespace {

TEST(RunOptionsParse, ReadsEveryOptionAndRefusesBadValues) {
    std::string error;
    auto o = RunOptions::Parse({"--offscreen", "--fixed-step", "0.02", "--frames", "30", "--script", "s.txt",
                                "--screenshot", "out/x.png", "--data-dir", "d", "--demo"},
                               error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->offscreen);
    EXPECT_DOUBLE_EQ(o->fixedStep, 0.02);
    EXPECT_EQ(o->frames, 30);
    EXPECT_EQ(o->scriptPath, "s.txt");
    EXPECT_EQ(o->screenshotPath, "out/x.png");
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_TRUE(o->demo);

    const std::vector<std::pair<std::vector<std::string>, std::string>> bad = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-3"}, "--frames needs a whole number above 0, not -3"},
        {{"--frames", "2x"}, "--frames needs a whole number above 0, not 2x"},
        {{"--fixed-step", "0"}, "--fixed-step needs seconds above 0 and at most 1, not 0"},
        {{"--fixed-step", "nan"}, "--fixed-step needs seconds above 0 and at most 1, not nan"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--fast"}, "Unknown option --fast"},
    };
    for (const auto& [args, message] : bad) {
        error.clear();
        EXPECT_FALSE(RunOptions::Parse(args, error));
        EXPECT_EQ(error, message);
    }
}

TEST(ScriptParse, CommandsByFrameWithCommentsAndDefaults) {
    std::string error;
    auto s = ScriptPlayer::Parse(
        "# a comment\n"
        "\n"
        "3 up 10 20 2\n"
        "1 down 10.5 20\n"
        "3 screenshot shots/a.png  # trailing comment\n"
        "2 key AC Back\n"
        "3 quit\n",
        error);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->Commands().size(), 5u);
    EXPECT_EQ(s->Commands()[0].frame, 1);
    EXPECT_EQ(s->Commands()[0].finger, 0);
    EXPECT_FLOAT_EQ(s->Commands()[0].position.x, 10.5f);
    EXPECT_EQ(s->Commands()[1].text, "AC Back");
    EXPECT_EQ(s->Commands()[2].finger, 2);
    EXPECT_EQ(s->ScreenshotsAt(3), std::vector<std::string>{"shots/a.png"});
    EXPECT_TRUE(s->QuitsAt(3));
    EXPECT_FALSE(s->QuitsAt(2));
    EXPECT_EQ(s->LastFrame(), 3);
}

TEST(ScriptParse, BadLinesNameTheirLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0 down 1 2", "line 1: the frame must be a whole number from 1, not 0"},
        {"x down 1 2", "line 1: the frame must be a whole number from 1, not x"},
        {"\n4", "line 2: a command must follow the frame"},
        {"4 down 1", "line 1: down needs X Y and an optional FINGER"},
        {"4 move a 2", "line 1: X and Y must be numbers of pixels"},
        {"4 up 1 2 -1", "line 1: FINGER must be a whole number from 0 to 1000, not -1"},
        {"4 screenshot", "line 1: screenshot needs one PATH"},
        {"4 quit now", "line 1: quit takes nothing after it"},
        {"4 tap 1 2", "line 1: unknown command tap"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(ScriptPlayer::Parse(text, error));
        EXPECT_EQ(error, message);
    }
    std::string error;
    EXPECT_FALSE(ScriptPlayer::Load("/nonexistent/script.txt", error));
    EXPECT_EQ(error, "cannot read /nonexistent/script.txt");
}

// The frame loop on a headless host: the script's tap reaches a button, the frame budget ends
// the run, and the app is paused on the way out.
TEST(FrameLoopRun, ScriptDrivesAHeadlessRunToItsFrameBudget) {
    std::vector<std::string> events;
    NullPlatform platform;
    NullHost host;
    Engine engine(platform.Services());
    engine.Scenes().AddScene("Tap", [&](Scene& scene) {
        Node& canvas = scene.Root().CreateChild("canvas");
        canvas.AddComponent<Canvas>();
        Node& b = canvas.CreateChild("button");
        b.AddComponent<RectTransform>().SetSizeDelta({200, 200});
        b.AddComponent<Image>();
        b.AddComponent<Button>().onClick.Subscribe(
            [&] { events.push_back("click@" + std::to_string(engine.Clock().frameCount())); });
    });
    engine.Scenes().LoadSceneNow(0);
    engine.OnApplicationPause.Subscribe([&](bool p) { events.push_back(p ? "pause" : "resume"); });
    std::string error;
    auto script = ScriptPlayer::Parse("2 down 270 480\n3 up 270 480\n9 screenshot x.png\n", error);
    ASSERT_TRUE(script);
    RunOptions options;
    options.offscreen = true;
    options.fixedStep = 0.1;
    options.frames = 6;
    FrameLoop loop(engine, host, options, script);
    LogCapture capture;
    EXPECT_EQ(loop.Run(), 0);
    EXPECT_EQ(loop.FramesRun(), 6);
    EXPECT_EQ(host.PresentedFrames(), 6);
    EXPECT_NEAR(engine.Clock().time(), 0.6, 1e-9);
    EXPECT_THAT(events, ::testing::ElementsAre("click@3", "pause"));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Frame loop ended after 6 frames"));
    EXPECT_TRUE(engine.QuitRequested());
}

TEST(FrameLoopRun, QuitLineStopsEarlyAndAFailedScreenshotFailsTheRun) {
    NullPlatform platform;
    NullHost host;
    Engine engine(platform.Services());
    std::string error;
    auto script = ScriptPlayer::Parse("2 screenshot a.png\n3 quit\n", error);
    RunOptions options;
    options.fixedStep = 0.1;
    LogCapture capture;
    FrameLoop loop(engine, host, options, script);
    EXPECT_EQ(loop.Run(), 1);
    EXPECT_EQ(loop.FramesRun(), 3);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Cannot save screenshot a.png"));
}

}  // namespace
}  // namespace Packs::testing
