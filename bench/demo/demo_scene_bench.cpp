// The demo scene on the null platform: the engine's work per frame while the list scrolls and the
// pager snaps (update, tasks, tweens, building the draw list; no rasterising), and the process's
// peak resident memory after the scene ran (counter "peak_rss_MiB").

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/log.h"
#include "demo/demo_scene.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/null_platform.h"

namespace {

namespace fs = std::filesystem;

double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

struct DemoHarness {
    Packs::LogCapture quiet;
    fs::path folder = fs::temp_directory_path() / "pipework-demo-bench";
    std::unique_ptr<Packs::DemoScene> demo;
    Packs::NullPlatform platform;
    std::unique_ptr<Packs::Engine> engine;
    int frame = 0;

    DemoHarness() {
        fs::create_directories(folder);
        demo = std::make_unique<Packs::DemoScene>(folder.string() + "/");
        engine = std::make_unique<Packs::Engine>(platform.Services());
        engine->Clock().SetFixedStep(1.0 / 60.0);
        engine->Scenes().AddScene("Demo", [this](Packs::Scene& s) { demo->Build(s); });
        engine->Scenes().LoadScene(0);
        engine->Step(1.0 / 60.0);
        engine->Step(1.0 / 60.0);
    }
    ~DemoHarness() {
        engine.reset();
        demo.reset();
        fs::remove_all(folder);
    }
    // One frame of a scripted session: the list is dragged up and down in 60-frame strokes, the
    // pager is swiped every 90 frames.
    void Frame() {
        Packs::Input& input = engine->GetInput();
        const int list = frame % 60;
        const float y = 900.0f - static_cast<float>(list) * 5.0f;
        if (list == 0)
            input.QueueFinger(Packs::FingerAction::Down, 0, {270, 900});
        else if (list == 59)
            input.QueueFinger(Packs::FingerAction::Up, 0, {270, y});
        else
            input.QueueFinger(Packs::FingerAction::Move, 0, {270, (frame / 60) % 2 == 0 ? y : 1500.0f - y});
        const int page = frame % 90;
        if (page == 0)
            input.QueueFinger(Packs::FingerAction::Down, 1, {400, 255});
        else if (page < 10)
            input.QueueFinger(Packs::FingerAction::Move, 1, {400.0f - page * 20.0f, 255});
        else if (page == 10)
            input.QueueFinger(Packs::FingerAction::Up, 1, {200, 255});
        engine->Step(1.0 / 60.0);
        ++frame;
    }
};

void BM_DemoSceneFrame(benchmark::State& state) {
    DemoHarness harness;
    for (auto _ : state) harness.Frame();
    state.counters["shown_rows"] = static_cast<double>(harness.demo->list->ShowingItems().size());
    state.counters["peak_rss_MiB"] = PeakRssMiB();
}
BENCHMARK(BM_DemoSceneFrame)->Unit(benchmark::kMicrosecond);

void BM_DemoSceneBuild(benchmark::State& state) {
    for (auto _ : state) {
        DemoHarness harness;
        benchmark::DoNotOptimize(harness.demo->list);
    }
    state.counters["peak_rss_MiB"] = PeakRssMiB();
}
BENCHMARK(BM_DemoSceneBuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
