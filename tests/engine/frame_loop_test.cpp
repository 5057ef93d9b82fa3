/*
 * Checks how a run without a real window is configured, scripted and paced. Command-line words and
 * script text go through parsers that, on bad input, give a result testing false and fill an error
 * string. The accepted options and script then go to a FrameLoop with an Engine and a host, and
 * Run drives the frames and returns an exit code. Afterwards the counters of loop and host and the
 * game's clock are compared with worked-out numbers. Tests about pacing use a host with its own
 * clock, so they never really wait. Platform and host are declared before the engine so that they
 * outlive it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tuple>

#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/frame_loop.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/null_host.h"
#include "engine/rect_transform.h"
#include "engine/run_options.h"
#include "engine/script_player.h"
#include "engine_fixture.h"

namespace Packs::testing {
namespace {

// One call mixes a plain switch with options that take a value, so an option that failed to
// consume its value, or swallowed the option after it, would upset the fields checked below.
TEST(RunOptionsParse, ReadsEveryOptionAndRefusesBadValues) {
    std::string error;
    auto o = RunOptions::Parse({"--offscreen", "--fixed-step", "0.02", "--frames", "30", "--script", "s.txt",
                                "--screenshot", "out/x.png", "--data-dir", "d"},
                               error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->offscreen);
    EXPECT_DOUBLE_EQ(o->fixedStep, 0.02);
    EXPECT_EQ(o->frames, 30);
    EXPECT_EQ(o->scriptPath, "s.txt");
    EXPECT_EQ(o->screenshotPath, "out/x.png");
    EXPECT_EQ(o->dataDir, "d");
    // Without --window the width stays 0. No accepted size can be 0, since the smallest is 64, so
    // the two cases cannot be confused.
    EXPECT_EQ(o->windowWidth, 0);

    // The separator may be a small or a capital x, and both limits are themselves allowed: 64x8192
    // holds the smallest width and the largest height at once.
    for (const auto& [text, w, h] : std::vector<std::tuple<std::string, int, int>>{
             {"1280x720", 1280, 720}, {"720X1280", 720, 1280}, {"64x8192", 64, 8192}}) {
        auto sized = RunOptions::Parse({"--window", text}, error);
        ASSERT_TRUE(sized) << text << ": " << error;
        EXPECT_EQ(sized->windowWidth, w);
        EXPECT_EQ(sized->windowHeight, h);
    }

    // Each entry pairs the arguments with the whole message, so the wording is part of what is
    // checked. Values such as 2x and 1280x720x2 begin with a valid number and must still be
    // refused for what follows it. The nan entry matters because nan compares false with every
    // number: a check written as "at most 0 or above 1" would let it through.
    const std::vector<std::pair<std::vector<std::string>, std::string>> bad = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-3"}, "--frames needs a whole number above 0, not -3"},
        {{"--frames", "2x"}, "--frames needs a whole number above 0, not 2x"},
        {{"--fixed-step", "0"}, "--fixed-step needs seconds above 0 and at most 1, not 0"},
        {{"--fixed-step", "nan"}, "--fixed-step needs seconds above 0 and at most 1, not nan"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--fast"}, "Unknown option --fast"},
        // The demo and the engine's test scene are pipework-demo's own options, not the game's.
        {{"--demo"}, "Unknown option --demo"},
        {{"--test-scene"}, "Unknown option --test-scene"},
        {{"--window"}, "--window needs a value"},
        {{"--window", "1280"}, "--window needs WIDTHxHEIGHT in pixels, each from 64 to 8192, not 1280"},
        {{"--window", "0x720"}, "--window needs WIDTHxHEIGHT in pixels, each from 64 to 8192, not 0x720"},
        {{"--window", "-1280x720"},
         "--window needs WIDTHxHEIGHT in pixels, each from 64 to 8192, not -1280x720"},
        {{"--window", "1280x8193"},
         "--window needs WIDTHxHEIGHT in pixels, each from 64 to 8192, not 1280x8193"},
        {{"--window", "1280x720x2"},
         "--window needs WIDTHxHEIGHT in pixels, each from 64 to 8192, not 1280x720x2"},
        {{"--window", "12.5x720"},
         "--window needs WIDTHxHEIGHT in pixels, each from 64 to 8192, not 12.5x720"},
    };
    for (const auto& [args, message] : bad) {
        // Emptied for each entry, so the message compared below can only come from this call and
        // not from an earlier one.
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
    // Seven lines give five commands: the comment line and the blank line leave none. They are
    // ordered by frame and not by their place in the text, so the down of frame 1 comes first
    // although it is the fourth line.
    ASSERT_EQ(s->Commands().size(), 5u);
    EXPECT_EQ(s->Commands()[0].frame, 1);
    EXPECT_EQ(s->Commands()[0].finger, 0);
    EXPECT_FLOAT_EQ(s->Commands()[0].position.x, 10.5f);
    // A key name is the rest of the line, so it may contain a space.
    EXPECT_EQ(s->Commands()[1].text, "AC Back");
    // Index 2 is the first of three lines for frame 3. Its finger 2 shows that it is the up line,
    // which also stands first among them in the text.
    EXPECT_EQ(s->Commands()[2].finger, 2);
    // Neither the trailing comment nor the two spaces before it may end up in the path.
    EXPECT_EQ(s->ScreenshotsAt(3), std::vector<std::string>{"shots/a.png"});
    EXPECT_TRUE(s->QuitsAt(3));
    EXPECT_FALSE(s->QuitsAt(2));
    EXPECT_EQ(s->LastFrame(), 3);
}

TEST(ScriptParse, TypedTextReachesTheInputAfterTheFramesKeys) {
    std::string error;
    // The two spaces inside the typed text come out as one in the expected event, so runs of
    // spaces are not kept. The text line also stands before the key line, yet the key is heard
    // first: within a frame the order of events is decided by the input, not by the script.
    auto s = ScriptPlayer::Parse("2 text Zoë  名前 x\n2 key Backspace\n", error);
    ASSERT_TRUE(s) << error;
    Input input;
    std::vector<std::string> seen;
    // Both handles live in locals declared after the input and the vector, so they are destroyed
    // before the objects their handlers use.
    auto keys = input.OnKeyDown.Scoped([&](const std::string& k) { seen.push_back("key:" + k); });
    auto texts = input.OnTextInput.Scoped([&](const std::string& t) { seen.push_back("text:" + t); });
    // The script has nothing for frame 1, so a whole processed frame must pass in silence before
    // the lines of frame 2 are injected.
    s->InjectInput(1, input);
    input.ProcessFrame(0.016f, 960, nullptr);
    EXPECT_TRUE(seen.empty());
    s->InjectInput(2, input);
    input.ProcessFrame(0.016f, 960, nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"key:Backspace", "text:Zoë 名前 x"}));
}

TEST(ScriptParse, WheelLinesReachTheInputInTheirFrameAtTheirPoint) {
    std::string error;
    // Two lines for one frame are heard as two events, while Wheel() gives their sum: (0, -1.5) +
    // (0.25, 0) = (0.25, -1.5). The script counts y from the top, so 200 in a window 960 high is
    // reported as 960 - 200 = 760.
    auto s = ScriptPlayer::Parse("3 wheel 100 200 0 -1.5\n3 wheel 100 200 0.25 0\n", error);
    ASSERT_TRUE(s) << error;
    Input input;
    std::vector<Vector2> points;
    auto heard = input.OnWheel.Scoped([&](Vector2, Vector2 at) { points.push_back(at); });
    s->InjectInput(2, input);
    input.ProcessFrame(0.016f, 960, nullptr);
    EXPECT_EQ(input.Wheel(), (Vector2{0, 0}));
    s->InjectInput(3, input);
    input.ProcessFrame(0.016f, 960, nullptr);
    EXPECT_EQ(input.Wheel(), (Vector2{0.25f, -1.5f}));
    EXPECT_EQ(points, (std::vector<Vector2>{{100, 760}, {100, 760}})) << "from the bottom of the window";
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
        {"4 key", "line 1: key needs a NAME"},
        {"4 text", "line 1: text needs the TEXT to type"},
        {"4 resize 800", "line 1: resize needs W H in pixels, each from 64 to 8192"},
        {"4 resize 800 0", "line 1: resize needs W H in pixels, each from 64 to 8192"},
        {"4 resize 800 600 1", "line 1: resize needs W H in pixels, each from 64 to 8192"},
        {"4 resize 9000 600", "line 1: resize needs W H in pixels, each from 64 to 8192"},
        {"4 wheel 1 2 0", "line 1: wheel needs X Y DX DY"},
        {"4 wheel 1 2 0 -1 3", "line 1: wheel needs X Y DX DY"},
        {"4 wheel 1 y 0 -1", "line 1: X and Y must be numbers of pixels"},
        {"4 wheel 1 2 0 down", "line 1: DX and DY must be numbers of notches"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(ScriptPlayer::Parse(text, error));
        EXPECT_EQ(error, message);
    }
    std::string error;
    EXPECT_FALSE(ScriptPlayer::Load("/nonexistent/script.txt", error));
    EXPECT_EQ(error, "cannot read /nonexistent/script.txt: No such file or directory");
    // A device (or a FIFO) as the script is refused at once instead of being read for ever.
    EXPECT_FALSE(ScriptPlayer::Load("/dev/zero", error));
    EXPECT_EQ(error, "cannot read /dev/zero: not a regular file");
}

// The frame loop on a headless host: the script's tap reaches a button, the frame budget ends
// the run, and the app is paused on the way out.
TEST(FrameLoopRun, ScriptDrivesAHeadlessRunToItsFrameBudget) {
    // Declared before the engine and so destroyed after it, because the button and pause handlers
    // write to it through a reference.
    std::vector<std::string> events;
    NullPlatform platform;
    NullHost host;
    Engine engine(platform.Services());
    engine.Scenes().AddScene("Tap", [&](Scene& scene) {
        Node& canvas = scene.Root().CreateChild("canvas");
        canvas.AddComponent<Canvas>();
        Node& b = canvas.CreateChild("button");
        // With its default placement the button is centred on the canvas. In the host's 540x960
        // window the canvas scale is 0.5, so 200 units cover 100 pixels around (270, 480), the
        // point the script presses.
        b.AddComponent<RectTransform>().SetSizeDelta({200, 200});
        b.AddComponent<Image>();
        b.AddComponent<Button>().onClick.Subscribe(
            [&] { events.push_back("click@" + std::to_string(engine.Clock().frameCount())); });
    });
    engine.Scenes().LoadSceneNow(0);
    engine.OnApplicationPause.Subscribe([&](bool p) { events.push_back(p ? "pause" : "resume"); });
    std::string error;
    // The screenshot is set for frame 9, beyond the budget of 6 frames, so it is never tried. That
    // keeps the exit code at 0, because a screenshot that this host cannot save would make it 1.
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
    // With a fixed step every frame is presented, even when the picture has not changed. Real-time
    // runs skip such frames.
    EXPECT_EQ(host.PresentedFrames(), 6);
    EXPECT_NEAR(engine.Clock().time(), 0.6, 1e-9);
    // The click belongs to the lift in frame 3, not to the press in frame 2. The frame counter
    // already includes the running frame when the handler reads it. The pause comes last, after
    // the final frame.
    EXPECT_THAT(events, ::testing::ElementsAre("click@3", "pause"));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Frame loop ended after 6 frames"));
    // The quit flag is set although the frame budget, not a quit line, ended the run.
    EXPECT_TRUE(engine.QuitRequested());
}

TEST(FrameLoopRun, QuitLineStopsEarlyAndAFailedScreenshotFailsTheRun) {
    NullPlatform platform;
    NullHost host;
    Engine engine(platform.Services());
    std::string error;
    // The failed screenshot in frame 2 does not end the run: frame 3 still runs in full and its
    // quit line stops the loop, so three frames are counted. The failure is remembered and turns
    // the exit code into 1.
    auto script = ScriptPlayer::Parse("2 screenshot a.png\n3 quit\n", error);
    RunOptions options;
    options.fixedStep = 0.1;
    LogCapture capture;
    FrameLoop loop(engine, host, options, script);
    EXPECT_EQ(loop.Run(), 1);
    EXPECT_EQ(loop.FramesRun(), 3);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Cannot save screenshot a.png"));
}

TEST(ScriptParse, ResizesAndKeyNamesInTheHostsForm) {
    std::string error;
    auto s = ScriptPlayer::Parse("2 resize 800 600\n2 resize 700 500\n3 key escape\n4 key Nope\n", error);
    ASSERT_TRUE(s) << error;
    ASSERT_TRUE(s->ResizeAt(2));
    EXPECT_EQ(s->ResizeAt(2)->width, 700);  // the last resize of a frame wins
    EXPECT_EQ(s->ResizeAt(2)->height, 500);
    EXPECT_FALSE(s->ResizeAt(3));
    // Stands in for a host's key table: it gives the host's own spelling of a known name, or
    // nothing for an unknown one.
    const auto namer = [](const std::string& name) -> std::optional<std::string> {
        if (name == "escape") return std::string("Escape");
        return std::nullopt;
    };
    EXPECT_FALSE(s->CanonicalizeKeys(namer, error));
    EXPECT_EQ(error, "line 4: unknown key Nope");
    // The two resizes of frame 2 take indices 0 and 1, so index 2 is the escape key. Its name has
    // already been replaced although the call failed on a later line: a failure does not undo
    // earlier replacements.
    EXPECT_EQ(s->Commands()[2].text, "Escape");
}

// A host whose clock only moves when a frame runs (2 ms each) or the loop sleeps: pacing can be
// checked exactly.
class FakeClockHost : public NullHost {
  public:
    double NowSeconds() override { return now; }
    // The loop polls once per turn, also while it only waits for a minimised window, so this is
    // the place to charge the cost of a turn and to count turns.
    void PollEvents(Engine& engine) override {
        NullHost::PollEvents(engine);
        now += frameCost;
        ++polls;
    }
    // The base call keeps the total that SleptSeconds returns. Moving the clock here as well lets
    // the loop see that its wait has passed.
    void Sleep(double seconds) override {
        NullHost::Sleep(seconds);
        now += seconds;
        ++sleeps;
    }
    // The clock starts far from zero, so a loop that took the absolute time for elapsed time would
    // be off by 100 s.
    double now = 100;
    double frameCost = 0.002;
    int sleeps = 0;
    int polls = 0;
};

TEST(FrameLoopRun, RealTimeRunsSleepAwayTheRestOfEachFrame) {
    NullPlatform platform;
    FakeClockHost host;
    Engine engine(platform.Services());
    RunOptions options;
    options.offscreen = true;  // offscreen real-time runs pace themselves too
    options.frames = 61;
    FrameLoop loop(engine, host, options);
    EXPECT_EQ(loop.Run(), 0);
    // 60 waits between 61 frames, each the rest of a 1/60 s frame: one second of frames.
    EXPECT_EQ(host.sleeps, 60);
    // Each wait is 1/60 - 0.002 s, about 14.7 ms, because the frame itself has already used 2 ms
    // of its share.
    EXPECT_NEAR(host.SleptSeconds(), 60 * (1.0 / 60 - 0.002), 1e-9);
    // Sixty full frame gaps make one second. The last frame adds only its own 2 ms, since no wait
    // follows it.
    EXPECT_NEAR(host.now - 100, 1.0 + 0.002, 1e-9);
    EXPECT_NEAR(engine.Clock().time(), 1.002, 1e-6);  // the first frame's 2 ms count too
}

// A still screen is presented once; a changed picture or a host that lost its picture is
// presented again.
TEST(FrameLoopRun, RealTimeFramesThatDrawWhatIsOnScreenAreNotPresented) {
    class ExposingHost : public FakeClockHost {
      public:
        // With one poll per frame this is true during the second frame only.
        bool NeedsRedraw() const override { return polls == 2; }  // e.g. uncovered once
    };
    NullPlatform platform;
    ExposingHost host;
    Engine engine(platform.Services());
    engine.Scenes().AddScene("Still", [&](Scene& scene) {
        Node& canvas = scene.Root().CreateChild("canvas");
        canvas.AddComponent<Canvas>();
        Node& b = canvas.CreateChild("button");
        b.AddComponent<RectTransform>().SetSizeDelta({200, 200});
        b.AddComponent<Image>();
        b.AddComponent<Button>();
    });
    engine.Scenes().LoadSceneNow(0);
    std::string error;
    auto script = ScriptPlayer::Parse("5 resize 600 600\n", error);  // a new picture
    RunOptions options;
    // No fixed step is set, and that matters: a fixed-step run presents all its frames, so the
    // skipping checked here would not happen.
    options.frames = 10;
    FrameLoop loop(engine, host, options, script);
    EXPECT_EQ(loop.Run(), 0);
    EXPECT_EQ(loop.FramesRun(), 10);
    // Frame 1, frame 2 (the host asked), frame 5 (the picture changed).
    EXPECT_EQ(host.PresentedFrames(), 3);
    EXPECT_EQ(loop.FramesPresented(), 3);
}

// While minimised the loop only waits (the game's clock does not run), unless the engine is told
// to run in the background.
TEST(FrameLoopRun, AMinimisedWindowWaitsInsteadOfRunningFrames) {
    class MinimisingHost : public FakeClockHost {
      public:
        // Three turns are spent minimised. The condition ends by itself because waiting turns poll
        // too and so move the counter on.
        bool IsMinimized() const override { return polls >= 3 && polls <= 5; }
    };
    double clock[2] = {0, 0};
    for (const bool background : {false, true}) {
        NullPlatform platform;
        MinimisingHost host;
        Engine engine(platform.Services());
        engine.SetRunInBackground(background);
        RunOptions options;
        options.frames = 6;
        FrameLoop loop(engine, host, options);
        EXPECT_EQ(loop.Run(), 0);
        EXPECT_EQ(loop.FramesRun(), 6);
        // Running in the background, the six frames are the only turns. Otherwise the three waits
        // add a poll each without counting as frames, which gives 9.
        EXPECT_EQ(host.polls, background ? 6 : 9) << background;
        // Five frame gaps of 1/60 s, plus three waits of 0.1 s when not running in the background;
        // the waits do not reach the game's clock.
        EXPECT_NEAR(host.SleptSeconds(), 5 * (1.0 / 60 - 0.002) + (background ? 0 : 0.3), 1e-9) << background;
        // Index 0 keeps the game time of the run that waited, index 1 that of the run that went on
        // in the background.
        clock[background ? 1 : 0] = engine.Clock().time();
    }
    EXPECT_NEAR(clock[1], 5.0 / 60 + 0.002, 1e-6);
    // Waiting minimised took a frame gap out of the game's time instead of adding 0.3 s to it.
    EXPECT_NEAR(clock[0], 4.0 / 60 + 0.004, 1e-6);
}

TEST(FrameLoopRun, PacingFollowsTheTargetAndSkipsWhenBehindOrUnpaced) {
    struct Case {
        const char* name;
        int fps;
        double fixedStep;
        double frameCost;
        int vsync;  // NullHost has no vertical sync: pacing by sleep stays
        int sleeps;
        double slept;
    };
    // Ten frames have nine gaps, hence nine sleeps where there is time left. At 30 fps each is
    // 1/30 - 0.002 s. A frame of 0.03 s already exceeds 1/60 s, so the loop must skip the wait and
    // not ask for a negative one.
    const Case cases[] = {
        {"30 fps", 30, 0, 0.002, 0, 9, 9 * (1.0 / 30 - 0.002)},
        {"fixed step never waits", 60, 1.0 / 60, 0.002, 0, 0, 0},
        {"no target: as fast as it can", 0, 0, 0.002, 0, 0, 0},
        {"frames slower than the target", 60, 0, 0.03, 0, 0, 0},
        {"vsync asked, host cannot", 60, 0, 0.002, 1, 9, 9 * (1.0 / 60 - 0.002)},
    };
    for (const Case& c : cases) {
        // Platform, host and engine are new for each case, so the counts of sleeps and the fake
        // clock start afresh.
        NullPlatform platform;
        FakeClockHost host;
        host.frameCost = c.frameCost;
        Engine engine(platform.Services());
        engine.SetTargetFrameRate(c.fps);
        engine.SetVSyncCount(c.vsync);
        RunOptions options;
        options.frames = 10;
        options.fixedStep = c.fixedStep;
        FrameLoop loop(engine, host, options);
        EXPECT_EQ(loop.Run(), 0) << c.name;
        EXPECT_EQ(host.sleeps, c.sleeps) << c.name;
        EXPECT_NEAR(host.SleptSeconds(), c.slept, 1e-9) << c.name;
        EXPECT_FALSE(engine.VSyncActive()) << c.name;
    }
}

TEST(FrameLoopRun, ScriptResizeReachesTheScreenAndRaisesTheResize) {
    NullPlatform platform;
    NullHost host({1280, 720});
    Engine engine(platform.Services());
    std::vector<std::string> seen;
    engine.OnScreenResized.Subscribe([&](Vector2 size) {
        // The handler runs before the frame counter moves on, so the resize of script frame 3 is
        // noted with 2. A click in frame 3 is noted with 3, because it happens later in the frame.
        seen.push_back(std::to_string(engine.Clock().frameCount()) + ":" + std::to_string(int(size.x)) + "x" +
                       std::to_string(int(size.y)));
    });
    engine.Scenes().AddScene("Canvas",
                             [&](Scene& scene) { scene.Root().CreateChild("ui").AddComponent<Canvas>(); });
    engine.Scenes().LoadSceneNow(0);
    std::string error;
    auto script = ScriptPlayer::Parse("3 resize 540 600\n", error);
    ASSERT_TRUE(script) << error;
    RunOptions options;
    options.fixedStep = 0.1;
    options.frames = 4;
    FrameLoop loop(engine, host, options, script);
    EXPECT_EQ(loop.Run(), 0);
    // The first frame takes the host's 1280x720 over the engine's default screen; frame 3 the resize.
    EXPECT_THAT(seen, ::testing::ElementsAre("0:1280x720", "2:540x600"));
    EXPECT_EQ(engine.WindowSize(), (Vector2{540, 600}));
    // Matching the width gives a scale of 540 / 1080 = 0.5, so the height of 600 pixels becomes
    // 1200 canvas units.
    EXPECT_EQ(engine.Canvases().front()->Size(), (Vector2{1080, 1200}));  // refitted: width matched
}

TEST(FrameLoopRun, AnUnknownScriptKeyStopsTheRunBeforeTheFirstFrame) {
    class PickyHost : public NullHost {
      public:
        std::optional<std::string> CanonicalKeyName(const std::string& name) const override {
            if (name == "F11") return name;
            return std::nullopt;
        }
    };
    NullPlatform platform;
    PickyHost host;
    Engine engine(platform.Services());
    std::string error;
    // Parsing accepts both names, since the parser does not know which keys a host has. The check
    // comes when the loop hands the names to the host, before any frame runs.
    auto script = ScriptPlayer::Parse("2 key F11\n3 key F13x\n", error);
    ASSERT_TRUE(script) << error;
    RunOptions options;
    options.fixedStep = 0.1;
    options.frames = 4;
    LogCapture capture;
    FrameLoop loop(engine, host, options, script);
    // The code 2 marks a run that could not start, unlike the 1 of a run with a failed screenshot.
    EXPECT_EQ(loop.Run(), 2);
    EXPECT_EQ(loop.FramesRun(), 0);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Cannot run the script: line 2: unknown key F13x"));
}

// F11 (from the window or a script) toggles fullscreen through the host; settings made before
// the loop starts reach the host when it attaches.
TEST(FrameLoopRun, FullscreenKeyAndSettingsReachTheHost) {
    NullPlatform platform;
    NullHost host;
    Engine engine(platform.Services());
    engine.SetNeverSleep(true);
    engine.SetFullscreen(true);
    // The engine already answers with the wish, although no host is attached and this one has not
    // been told yet.
    EXPECT_TRUE(engine.IsFullscreen());
    EXPECT_FALSE(host.IsFullscreen());
    std::string error;
    auto script = ScriptPlayer::Parse("2 key F11\n4 key F11\n5 key F11\n", error);
    std::vector<bool> states;
    engine.GetInput().OnKeyDown.Subscribe(
        [&](const std::string&) { states.push_back(engine.IsFullscreen()); });
    RunOptions options;
    options.fixedStep = 0.1;
    options.frames = 6;
    FrameLoop loop(engine, host, options, script);
    EXPECT_EQ(loop.Run(), 0);
    // The run begins in fullscreen because of the earlier call, so the three presses give off, on,
    // off. The handler sees the new state each time, so the toggle happens before key listeners
    // are called.
    EXPECT_THAT(states, ::testing::ElementsAre(false, true, false));
    EXPECT_FALSE(host.IsFullscreen());
    EXPECT_FALSE(host.ScreenSaverEnabled());
    engine.SetFullscreenKey("");
    engine.GetInput().QueueKey("F11");
    engine.Step(0.1);
    EXPECT_FALSE(host.IsFullscreen());
}

TEST(EngineWindow, SizesOutsideTheRangeAreRefused) {
    NullPlatform platform;
    NullHost host;
    Engine engine(platform.Services());
    // No frame loop is involved here, so the host is attached by hand for the size requests to
    // reach it.
    engine.AttachHost(&host);
    LogCapture capture;
    EXPECT_FALSE(engine.SetWindowSize(0, 600));
    EXPECT_FALSE(engine.SetWindowSize(800, 9000));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Refused window size 0x600"));
    // Both refused requests must leave the host at its default size, including the second one,
    // whose width alone would have been fine.
    EXPECT_EQ(host.WindowSize(), (Vector2{540, 960}));
    EXPECT_TRUE(engine.SetWindowSize(800, 600));
    EXPECT_EQ(engine.WindowSize(), (Vector2{800, 600}));
}

}  // namespace
}  // namespace Packs::testing
