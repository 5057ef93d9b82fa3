// Frame cost of the board while a stroke is dragged on a full 15 x 15 board with 16 long lines:
// every change redraws all lines (both bands of each with borders on), then the frame's draw list
// is built from the whole board scene (cells with fills, lines, dots with rings and labels) and,
// where the SDL back end is built, drawn by the offscreen software renderer.
// Arguments: 0 = the default round-dot theme, 1 = bordered lines and lettered dots. The offscreen
// benchmarks take a second argument: 1 = opaque triangles drawn unblended (what the back end
// does), 0 = every triangle blended (the plain path, to compare against in the same run; both
// with the offscreen renderer's command batching on).

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "board_view/board_view_factory.h"
#include "core/board_position.h"
#include "data_manager/i_data_storage.h"
#include "engine/draw_list_builder.h"
#include "engine/scene.h"
#ifdef PIPEWORK_BENCH_SDL
#include <cstdlib>
#include <filesystem>

#include "core/main_thread_dispatcher.h"
#include "platform/sdl/sdl_platform.h"
#endif

namespace {

using namespace GameComponents;
using Packs::Vector2;

class MemoryStorage : public Packs::IDataStorage {
  public:
    void SaveData(bool) override {}
    void LoadData() override {}
    void DeleteAllData() override { values_.clear(); }
    void DeleteData(const std::string& key) override { values_.erase(key); }
    Packs::DataValue GetDataValue(const std::string& key, Packs::DataValue fallback) override {
        return values_.try_emplace(key, fallback).first->second;
    }
    void SetData(const std::string& key, Packs::DataValue data) override { values_[key] = std::move(data); }

  private:
    std::map<std::string, Packs::DataValue> values_;
};

LevelData Board(int size) {
    LevelData level;
    level.id = "bench";
    level.row = level.col = size;
    for (int id = 0; id < size * size; ++id) {
        LevelCell cell;
        cell.SetGridPosition(id, size, size);
        level.cells.push_back(cell);
    }
    level.ReNormalize();
    return level;
}

// 16 lines covering the board: the board walked as a snake, cut into pieces.
LineMap SnakeLines(int size, int lineCount) {
    std::vector<Vector2> snake;
    for (int r = 0; r < size; ++r) {
        for (int i = 0; i < size; ++i)
            snake.push_back(Packs::SquareCellCentre(r % 2 == 0 ? i : size - 1 - i, r));
    }
    std::vector<Line> lines(static_cast<std::size_t>(lineCount));
    for (std::size_t i = 0; i < snake.size(); ++i) lines[i * lines.size() / snake.size()].push_back(snake[i]);
    LineMap map;
    for (std::size_t i = 0; i < lines.size(); ++i) map.Set(static_cast<int>(i), lines[i]);
    return map;
}

struct BoardScene {
    MemoryStorage storage;
    BoardViewConfig config;
    ThemeCatalogue catalogue;
    std::unique_ptr<BoardViewValues> values;
    std::unique_ptr<BoardViewStores> stores;
    BoardCellList cellList;
    Packs::Scene scene{nullptr, "bench"};
    Packs::Camera* camera = nullptr;
    BoardViews views;
    LineMap lines;
    LineMap shorter;  // the same lines with the dragged stroke one cell shorter
    Packs::DrawListBuilder builder;
    Packs::DrawList drawList;
    Packs::ScreenInfo screen;

    explicit BoardScene(bool borders) {
        const std::string root = PIPEWORK_SOURCE_DIR;
        catalogue.LoadFile(root + "/assets/config/themes.json");
        config.LoadFile(root + "/assets/config/board_view.json");
        values = std::make_unique<BoardViewValues>(&storage, config);
        stores = std::make_unique<BoardViewStores>(catalogue, *values);
        Packs::Node& cameraNode = scene.Root().CreateChild("Camera");
        cameraNode.SetLocalPosition({0, 0, -10});
        camera = &cameraNode.AddComponent<Packs::Camera>();
        camera->SetPixelSizeOverride(screen.size);
        views = BoardViewFactory::Build(scene.Root().CreateChild("Board"), *camera, config, *stores, *values,
                                        cellList);
        stores->dotSelectThemeStore.SetupThemeParams(borders ? "LetterBorder" : "NoneBorder0");

        const LevelData level = Board(15);
        views.boardBgView->ShowBoardBg(level);
        views.cam->Setup(views.boardBgView->BoardCenter(), views.boardBgView->BoardWorldSize(), false);
        lines = SnakeLines(15, 16);
        shorter = lines;
        Line* dragged = shorter.Find(15);
        dragged->pop_back();
        for (const auto& entry : lines) {
            views.colorDotPooler->ShowDot(entry.colorIndex, entry.line.front());
            views.colorDotPooler->ShowDot(entry.colorIndex, entry.line.back());
            views.boardBgView->setActiveBackgroundCells(entry.line, entry.colorIndex);
        }
        scene.Update(1.0f);  // let the dots' pop-in finish
    }

    void Draw() { builder.Build(&scene, camera, {}, screen, nullptr, drawList); }
};

void Report(benchmark::State& state, const BoardScene& board) {
    state.counters["triangles"] = static_cast<double>(board.drawList.TriangleCount());
}

// Rebuilding the meshes of all 16 lines after one change of the stroke.
void BM_BoardLineRedraw(benchmark::State& state) {
    BoardScene board(state.range(0) != 0);
    bool flip = false;
    for (auto _ : state) {
        board.views.lineFillView->UpdateView(flip ? board.shorter : board.lines);
        flip = !flip;
    }
}
BENCHMARK(BM_BoardLineRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Building the frame's draw list of the whole board.
void BM_BoardDrawList(benchmark::State& state) {
    BoardScene board(state.range(0) != 0);
    board.views.lineFillView->UpdateView(board.lines);
    for (auto _ : state) {
        board.Draw();
        benchmark::DoNotOptimize(board.drawList.Vertices().data());
    }
    Report(state, board);
}
BENCHMARK(BM_BoardDrawList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One frame of a drag: the stroke changes, every line is redrawn, the scene updates and the draw
// list is built.
void BM_BoardDragFrame(benchmark::State& state) {
    BoardScene board(state.range(0) != 0);
    bool flip = false;
    for (auto _ : state) {
        board.views.lineFillView->UpdateView(flip ? board.shorter : board.lines);
        flip = !flip;
        board.scene.Update(1.0f / 60.0f);
        board.Draw();
        benchmark::DoNotOptimize(board.drawList.Vertices().data());
    }
    Report(state, board);
}
BENCHMARK(BM_BoardDragFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

#ifdef PIPEWORK_BENCH_SDL
// The offscreen SDL window with the software renderer, as the headless runs draw.
Packs::SdlPlatform* Offscreen() {
    static Packs::MainThreadDispatcher dispatcher;
    static std::unique_ptr<Packs::SdlPlatform> platform = [] {
        Packs::RunOptions options;
        options.offscreen = true;
        options.dataDir = (std::filesystem::temp_directory_path() / "pipework-board-bench").string();
        return Packs::SdlPlatform::Create(options, dispatcher);
    }();
    return platform.get();
}

// The back end's own cost of a frame: clearing and presenting an empty draw list.
void BM_OffscreenPresentEmpty(benchmark::State& state) {
    Packs::SdlPlatform* platform = Offscreen();
    if (!platform) {
        state.SkipWithError("no offscreen SDL window");
        return;
    }
    const Packs::ScreenInfo screen = platform->Host().Screen();
    Packs::DrawList empty;
    empty.Reset(static_cast<int>(screen.size.x), static_cast<int>(screen.size.y), Packs::Color::Black());
    for (auto _ : state) platform->Host().Present(empty);
}
BENCHMARK(BM_OffscreenPresentEmpty)->Unit(benchmark::kMicrosecond);

// Drawing the board's draw list offscreen.
void BM_BoardPresentOffscreen(benchmark::State& state) {
    Packs::SdlPlatform* platform = Offscreen();
    if (!platform) {
        state.SkipWithError("no offscreen SDL window");
        return;
    }
    BoardScene board(state.range(0) != 0);
    board.screen = platform->Host().Screen();
    board.camera->SetPixelSizeOverride(board.screen.size);
    board.views.lineFillView->UpdateView(board.lines);
    board.Draw();
    platform->Host().Drawer().SetOpaqueWithoutBlending(state.range(1) != 0);
    for (auto _ : state) platform->Host().Present(board.drawList);
    if (const char* shot = std::getenv("BOARD_BENCH_SCREENSHOT")) {
        platform->Host().SaveScreenshot(std::string(shot) + "_" + std::to_string(state.range(0)) + "_" +
                                        std::to_string(state.range(1)) + ".png");
    }
    platform->Host().Drawer().SetOpaqueWithoutBlending(true);
    Report(state, board);
}
BENCHMARK(BM_BoardPresentOffscreen)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"theme", "unblended"})
    ->Unit(benchmark::kMicrosecond);

// The whole frame of a drag, drawn offscreen: lines redrawn, scene updated, draw list built, drawn.
void BM_BoardDragFrameOffscreen(benchmark::State& state) {
    Packs::SdlPlatform* platform = Offscreen();
    if (!platform) {
        state.SkipWithError("no offscreen SDL window");
        return;
    }
    BoardScene board(state.range(0) != 0);
    board.screen = platform->Host().Screen();
    board.camera->SetPixelSizeOverride(board.screen.size);
    platform->Host().Drawer().SetOpaqueWithoutBlending(state.range(1) != 0);
    bool flip = false;
    for (auto _ : state) {
        board.views.lineFillView->UpdateView(flip ? board.shorter : board.lines);
        flip = !flip;
        board.scene.Update(1.0f / 60.0f);
        board.Draw();
        platform->Host().Present(board.drawList);
    }
    platform->Host().Drawer().SetOpaqueWithoutBlending(true);
    Report(state, board);
}
BENCHMARK(BM_BoardDragFrameOffscreen)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"theme", "unblended"})
    ->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
