// The cost of one game frame while endless levels are made, side by side with the same frame
// without: the whole game (GameApp) on the engine's null platform (update, tasks, tweens, the draw
// list; no rasterising), an endless level open (square 15x15, or hexagonal 11x11) and a line drawn
// on it by a finger. In the "generating" case an EndlessLevelQueue makes levels of that kind and
// size one after another on its workers for the whole of the timed loop (a new one is asked for as
// soon as one is made), raced on as many workers as play uses on this machine.
// Frames are timed by the wall clock: what the player sees is how long the main thread takes per
// frame, whatever the other thread does.
//
// Arguments: generation (0 = none, 1 = generating) and board (0 = square, 1 = hexagonal). Counters: the 99th
// percentile and the slowest frame of each repetition, the board side, the cells of the drawn stroke and the
// longest line drawn (a check that the frames do draw). Repetitions are interleaved at random, and at the end
// the medians (means when run once) with and without generation and their ratio are printed per board.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/log.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/null_platform.h"
#include "game_view/auto_play_driver.h"
#include "game_view/auto_play_solution.h"
#include "level_data/level_data_object.h"
#include "level_data/pack_catalog.h"
#include "level_gen/endless_level_maker.h"
#include "level_gen/endless_level_queue.h"
#include "main/game_app.h"
#include "main/game_options.h"
#include "main/game_parts.h"

namespace {

namespace fs = std::filesystem;
using namespace GameComponents;

constexpr double kFrame = 1.0 / 60.0;
// The largest endless square board; hexagonal levels of the shipped packs' largest size (an
// endless hexagonal 15x15 level may take a minute to make).
struct BoardKind {
    GameComponents::GridKind kind;
    int size;
    const char* name;
};
constexpr BoardKind kBoards[] = {{GameComponents::GridKind::Square, 15, "square 15x15"},
                                 {GameComponents::GridKind::Hexa, 11, "hexagonal 11x11"}};

struct GameHarness {
    Packs::LogCapture quiet;
    fs::path folder = fs::temp_directory_path() / "pipework-endless-frame-bench";
    Packs::NullPlatform platform;
    Packs::Engine engine{platform.Services()};
    std::unique_ptr<GameApp> app;
    // As many workers as play races on this machine.
    GameComponents::EndlessLevelQueue queue{
        {}, GameComponents::EndlessLevelQueue::RacersFor(std::thread::hardware_concurrency())};
    uint32_t seed = 100;
    long long made = 0;
    double generatingSeconds = 0;  // the timed loops' wall time while generating
    int frame = 0;
    int boardSide = 0;
    int drawnCells = 0;  // the longest line seen on the board
    AutoPlayDriver* driver = nullptr;
    std::vector<FingerStep> stroke;
    bool restartNext = false;

    BoardKind board;

    explicit GameHarness(BoardKind kind) : board(kind) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        app = std::make_unique<GameApp>(engine, GameOptions::Parse({"--pack", "large_2", "--level", "0"}),
                                        PIPEWORK_SOURCE_DIR, folder.string() + "/");
        app->Start();
        // The pack's levels are read off the main thread: wait for them, then let the level open.
        if (LevelDataObject* pack = app->Parts().catalog->FindPack("large_2")) {
            pack->GetAllLevelData([](const std::vector<LevelData>&) {});
            while (!pack->IsDataAvailable()) {
                engine.Dispatcher().Drain();
                std::this_thread::yield();
            }
        }
        for (int i = 0; i < 60; ++i) engine.Step(kFrame);
        // The board of an endless run at the largest size, opened as endless play opens one.
        if (auto level = GameComponents::EndlessLevelMaker::MakeFrom({board.kind, board.size, 1})) {
            const std::string id = level->level.id;
            app->Parts().session.ChooseModeBoard(Packs::PlayMode::Endless, {std::move(level->level)});
            app->Parts().session.OpenLevelOfBoard(id);
        }
        for (int i = 0; i < 120; ++i) engine.Step(kFrame);
        if (const LevelData* level = app->Parts().session.CurrentLevel()) boardSide = level->col;
        FindStroke();
    }
    ~GameHarness() {
        engine.Quit();
        app.reset();
        fs::remove_all(folder);
    }

    // Keeps the worker busy: takes a made level and asks for the next.
    void KeepGenerating() {
        if (queue.Busy()) return;
        if (queue.TakeReady()) ++made;
        queue.Request(GameComponents::EndlessLevelCode{board.kind, board.size, seed});
        seed += 16 * static_cast<uint32_t>(queue.Racers());  // the racers' seeds, each once
    }

    // One frame of play: a finger draws the solution's longest line through the engine's input, a
    // cell a frame (the self-play driver's path), then "R" restarts the board and it goes again.
    // Every step redraws lines; the level is never won, so no other screen comes up.
    void Frame() {
        if (driver && !driver->Playing()) {
            if (restartNext) {
                engine.GetInput().QueueKey("R");
            } else {
                driver->Play(stroke);
            }
            restartNext = !restartNext;
        }
        engine.Step(kFrame);
        ++frame;
        if (const LineProcess* lines = app->Parts().board->GetLineProcess()) {
            for (const auto& entry : lines->GetLinesData()) {
                drawnCells = std::max(drawnCells, static_cast<int>(entry.line.size()));
            }
        }
    }

    void FindStroke() {
        const LevelData* level = app->Parts().session.CurrentLevel();
        Packs::Scene* scene = engine.Scenes().ActiveScene();
        Packs::Node* node = scene ? scene->Root().Find("SelfPlay") : nullptr;
        driver = node ? node->GetComponent<AutoPlayDriver>() : nullptr;
        if (!level || !driver) return;
        std::vector<FingerStep> current;
        for (const FingerStep& step : AutoPlaySolution::SolutionSteps(*level)) {
            current.push_back(step);
            if (step.kind != FingerStep::Kind::Up) continue;
            if (current.size() > stroke.size()) stroke = current;
            current.clear();
        }
    }
};

// One game per board kind, made when first timed.
GameHarness& Harness(int board) {
    static std::unique_ptr<GameHarness> harnesses[2];
    if (!harnesses[board]) harnesses[board] = std::make_unique<GameHarness>(kBoards[board]);
    return *harnesses[board];
}

void BM_GameFrame(benchmark::State& state) {
    const bool generating = state.range(0) == 1;
    GameHarness& h = Harness(static_cast<int>(state.range(1)));
    if (generating) {
        h.KeepGenerating();
    } else {
        h.queue.WaitIdle();  // before the timed loop: no level is being made in it
    }
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    std::vector<double> frames;
    frames.reserve(4096);
    for (auto _ : state) {
        const auto before = Clock::now();
        if (generating) h.KeepGenerating();
        h.Frame();
        frames.push_back(std::chrono::duration<double, std::micro>(Clock::now() - before).count());
    }
    if (generating)
        h.generatingSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetLabel(std::string(h.board.name) + (generating ? ", generating" : ", no generation"));
    // The slow frames: what a player would see as a stutter.
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["p99_frame_us"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
        state.counters["max_frame_us"] = frames.back();
    }
    state.counters["board_side"] = h.boardSide;
    state.counters["stroke_cells"] = static_cast<double>(h.stroke.size()) - 1;
    state.counters["drawn_cells"] = h.drawnCells;
}
BENCHMARK(BM_GameFrame)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"generating", "hex"})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// The console report, then the two frame costs and their ratio.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!median && !(single || mean)) continue;
            auto& slot = (median ? medians_ : means_)[run.run_name.args];
            slot = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto& times = medians_.empty() ? means_ : medians_;
        for (int board = 0; board < 2; ++board) {
            const std::string hex = std::to_string(board);
            const auto idle = times.find("generating:0/hex:" + hex),
                       busy = times.find("generating:1/hex:" + hex);
            if (idle == times.end() || busy == times.end() || idle->second <= 0) continue;
            const GameHarness& h = Harness(board);
            std::printf(
                "game frame (wall clock) on %s, %s: %.1f us without generation, %.1f us while such levels "
                "are made; ratio %.3f\n",
                h.board.name, &times == &medians_ ? "medians" : "means", idle->second, busy->second,
                busy->second / idle->second);
            std::printf("the worker made %lld %s levels in %.1f s of generating frames\n", h.made,
                        h.board.name, h.generatingSeconds);
        }
        std::fflush(stdout);
    }

  private:
    std::map<std::string, double> medians_;
    std::map<std::string, double> means_;
};

}  // namespace

int main(int argc, char** argv) {
    // The two cases take turns, so that a change in the machine's load reaches both alike.
    std::vector<char*> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    bool asked = false;
    for (int i = 1; i < argc; ++i) asked = asked || std::strstr(argv[i], "random_interleaving") != nullptr;
    if (!asked) args.push_back(interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
