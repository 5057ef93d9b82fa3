/*
 * Checks the coroutine scheduler: when each kind of wait resumes, how tasks nest, stop and fail,
 * and how a component's tasks end with it. Start runs a task at once up to its first wait; from
 * then on it advances only in Tick or, for EndOfFrame waits, in TickEndOfFrame. The Tasks fixture
 * drives both by hand, and the component tests let the engine do it. The task lambdas take their
 * data as parameters because a coroutine keeps those, but not the captures of a temporary lambda.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/log.h"
#include "engine/task_scheduler.h"
#include "engine_fixture.h"

namespace Packs::testing {
namespace {

using ::testing::ElementsAre;

// A scheduler on a hand-driven clock: each Frame() advances 0.1 s and runs both phases.
class Tasks : public ::testing::Test {
  public:
    void Frame(double dt = 0.1) {
        // The clock goes first, so that waits checked in Tick already see the new time and frame
        // number.
        clock.Advance(dt);
        scheduler.Tick();
        scheduler.TickEndOfFrame();
    }
    // The frame number, 0 after a Reset; the expected lists below are written in it.
    std::uint64_t Now() const { return clock.frameCount(); }

    // Declared before the scheduler built on it, so it is constructed first and destroyed last.
    FrameClock clock;
    TaskScheduler scheduler{clock};
    std::vector<std::uint64_t> frames;
};

TEST_F(Tasks, WaitsResumeAtTheExpectedFrames) {
    struct Case {
        const char* name;
        std::function<Task(Tasks&)> body;
        std::vector<std::uint64_t> expected;
    };
    const std::vector<Case> cases = {
        {"next frame",
         [](Tasks& t) -> Task {
             t.frames.push_back(t.Now());
             co_await NextFrame();
             t.frames.push_back(t.Now());
             co_await NextFrame();
             t.frames.push_back(t.Now());
         },
         {0, 1, 2}},
        {"seconds count game time",
         [](Tasks& t) -> Task {
             // Time reaches 0.1, 0.2 and 0.3, so 0.25 s is first covered at frame 3. The next wait
             // counts from that resume, not from the 0.25 mark: 0.3 + 0.3 gives frame 6.
             co_await Seconds(0.25);
             t.frames.push_back(t.Now());
             co_await Seconds(0.3);
             t.frames.push_back(t.Now());
         },
         {3, 6}},
        {"zero seconds still waits a frame",
         [](Tasks& t) -> Task {
             // A wait for a duration always suspends, so even zero resumes at the next Tick, not
             // within Start.
             co_await Seconds(0);
             t.frames.push_back(t.Now());
         },
         {1}},
        {"until true goes on at once",
         [](Tasks& t) -> Task {
             // The condition is tested before suspending; when it already holds, the task runs on
             // inside Start, still at frame 0.
             co_await Until([] { return true; });
             t.frames.push_back(t.Now());
         },
         {0}},
        {"until checks once per frame",
         [](Tasks& t) -> Task {
             co_await Until([&t] { return t.Now() >= 4; });
             t.frames.push_back(t.Now());
         },
         {4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frames.clear();
        // Puts the frame count back to 0, so each case reads its expected frames from the same
        // origin.
        clock.Reset();
        scheduler.Start(c.body(*this));
        // Two frames more than the latest expected resume, so a late or repeated one would show up
        // in the list.
        for (int i = 0; i < 8; ++i) Frame();
        EXPECT_EQ(frames, c.expected);
        EXPECT_EQ(scheduler.Count(), 0u);
    }
}

TEST_F(Tasks, RealSecondsIgnoreTheTimeScaleAndSecondsDoNot) {
    clock.SetTimeScale(0);
    std::vector<std::string> order;
    scheduler.Start([](std::vector<std::string>& o) -> Task {
        co_await Seconds(0.1);
        o.push_back("scaled");
    }(order));
    scheduler.Start([](std::vector<std::string>& o) -> Task {
        co_await RealSeconds(0.2);
        o.push_back("real");
    }(order));
    // Five frozen frames pass 0.5 s of real time but no game time. The real wait ends after two of
    // them, while the scaled one has made no progress and needs the full 0.1 s after the scale is
    // restored.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_THAT(order, ElementsAre("real"));
    clock.SetTimeScale(1);
    Frame();
    EXPECT_THAT(order, ElementsAre("real", "scaled"));
}

TEST_F(Tasks, EndOfFrameResumesAfterTheFrameTickOfTheSameFrame) {
    std::vector<std::string> order;
    // Advanced by hand so that the start and both phases below fall into the same frame.
    clock.Advance(0.1);
    scheduler.Start([](std::vector<std::string>& o) -> Task {
        o.push_back("start");
        co_await EndOfFrame();
        o.push_back("end of frame");
        // Awaited during the end-of-frame phase, this resumes at the next Tick, not later in the
        // same phase.
        co_await NextFrame();
        o.push_back("next frame");
    }(order));
    scheduler.Tick();
    EXPECT_THAT(order, ElementsAre("start"));
    scheduler.TickEndOfFrame();
    EXPECT_THAT(order, ElementsAre("start", "end of frame"));
    Frame();
    EXPECT_THAT(order, ElementsAre("start", "end of frame", "next frame"));
}

Task Inner(std::vector<std::string>& o) {
    o.push_back("inner start");
    co_await NextFrame();
    o.push_back("inner end");
}

TEST_F(Tasks, AwaitingATaskRunsItToItsEndFirst) {
    std::vector<std::string> order;
    scheduler.Start([](std::vector<std::string>& o) -> Task {
        co_await Inner(o);
        o.push_back("outer after inner");
        co_await Inner(o);
        o.push_back("outer done");
    }(order));
    EXPECT_THAT(order, ElementsAre("inner start"));
    // One tick carries the outer task across the end of the first Inner and into the second, up to
    // its wait. Nesting costs no frames of its own: two inner waits take two frames.
    Frame();
    Frame();
    EXPECT_THAT(order, ElementsAre("inner start", "inner end", "outer after inner", "inner start",
                                   "inner end", "outer done"));
}

// Reports through a pointer when the coroutine's locals are destroyed, which the test could not
// see otherwise.
struct Flag {
    bool* destroyed;
    ~Flag() { *destroyed = true; }
};

TEST_F(Tasks, StoppedTaskNeverResumesAndReleasesItsLocalsAtOnce) {
    bool destroyed = false;
    int steps = 0;
    TaskHandle h = scheduler.Start([](bool* d, int& s) -> Task {
        Flag f{d};
        for (;;) {
            ++s;
            co_await NextFrame();
        }
    }(&destroyed, steps));
    Frame();
    EXPECT_TRUE(h.IsRunning());
    // The task is suspended here, so Stop can destroy its frame at once, running the destructors
    // of its locals before it returns. The steps stay at 2: one from Start and one from the first
    // Frame.
    h.Stop();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(h.IsRunning());
    Frame();
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(Tasks, TaskMayStopItselfAndStopByOwnerLeavesOthers) {
    TaskHandle self;
    int after = 0;
    self = scheduler.Start([](TaskHandle& me, int& a) -> Task {
        // This wait has to come first: Start runs the body before it returns the handle, so until
        // the task is suspended once, me is still empty.
        co_await NextFrame();
        me.Stop();
        ++a;  // runs: stopping takes effect at the next wait
        co_await NextFrame();
        ++a;
    }(self, after));
    // Only the addresses matter, as keys that tell the owners apart; the values are never read.
    int owners[2];
    int ticks[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        scheduler.Start(
            [](int& t) -> Task {
                for (;;) {
                    ++t;
                    co_await NextFrame();
                }
            }(ticks[i]),
            &owners[i]);
    }
    Frame();
    // Each loop has counted twice by now, in Start and in the first Frame. Only the second goes on
    // to 3, and it is the one task left in the count.
    scheduler.StopAll(&owners[0]);
    Frame();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(ticks[0], 2);
    EXPECT_EQ(ticks[1], 3);
    EXPECT_EQ(scheduler.Count(), 1u);
}

TEST_F(Tasks, ExceptionStopsTheTaskWithAnError) {
    LogCapture capture;
    bool resumed = false;
    scheduler.Start([](bool& r) -> Task {
        co_await NextFrame();
        // Thrown inside Tick, where the scheduler catches it, logs the message and drops the task,
        // so the Frame call in the test returns normally.
        throw std::runtime_error("boom");
        r = true;
        co_return;
    }(resumed));
    Frame();
    Frame();
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "A task stopped on an exception: boom"));
    EXPECT_EQ(scheduler.Count(), 0u);
}

// ---- tasks owned by components ----------------------------------------------------------------

class Ticker : public Component {
  public:
    int ticks = 0;
    TaskHandle handle;
    // An ordinary method, not a lifecycle hook, so the test decides when the task starts, also on
    // a node that is not in a scene.
    void Begin() {
        // The task holds a reference to its component, so it must not outlive it. Starting it
        // through StartTask ties it to that component, which stops it when disabled or destroyed.
        handle = StartTask([](Ticker& self) -> Task {
            for (;;) {
                ++self.ticks;
                co_await NextFrame();
            }
        }(*this));
    }
};

using ComponentTasks = EngineFixture;

TEST_F(ComponentTasks, StopWhenTheOwnerIsDisabledOrDestroyed) {
    Node& a = Root().CreateChild("a");
    auto& ta = a.AddComponent<Ticker>();
    Node& b = Root().CreateChild("b");
    auto& tb = b.AddComponent<Ticker>();
    ta.Begin();
    tb.Begin();
    Frames(2);
    // One tick from Begin itself and one from each of the two frames.
    EXPECT_EQ(ta.ticks, 3);
    const TaskHandle hb = tb.handle;  // tb goes with its node
    a.SetActive(false);
    b.Destroy();
    Frames(2);
    EXPECT_EQ(ta.ticks, 3);
    EXPECT_FALSE(ta.handle.IsRunning());
    EXPECT_FALSE(hb.IsRunning());
    EXPECT_EQ(engine.Tasks().Count(), 0u);
}

TEST_F(ComponentTasks, StartingOnAnInactiveComponentIsRefused) {
    LogCapture capture;
    Node tpl("template");
    auto& t = tpl.AddComponent<Ticker>();
    // A node outside a scene does not count as active. The body is not entered at all, as ticks
    // staying 0 shows, and the returned handle reports not running.
    t.Begin();
    EXPECT_FALSE(t.handle.IsRunning());
    EXPECT_EQ(t.ticks, 0);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Cannot start a task on template"));
}

}  // namespace
}  // namespace Packs::testing
