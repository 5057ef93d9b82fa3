// Frame cost of the line layer while a stroke is dragged on a full 15 x 15 board: every change
// rebuilds the meshes of all 16 lines (border band and top band each).

#include <benchmark/benchmark.h>

#include <vector>

#include "board_view/line_band_mesh.h"
#include "core/board_position.h"

namespace {

using GameComponents::LineBandMesh;
using GameComponents::MeshData;
using Packs::Vector2;

// 16 lines that together cover a 15 x 15 board: the board walked as a snake, cut into pieces.
std::vector<std::vector<Vector2>> SnakeLines(int size, int lineCount) {
    std::vector<Vector2> snake;
    for (int r = 0; r < size; ++r) {
        for (int i = 0; i < size; ++i)
            snake.push_back(Packs::SquareCellCentre(r % 2 == 0 ? i : size - 1 - i, r));
    }
    std::vector<std::vector<Vector2>> lines(static_cast<std::size_t>(lineCount));
    for (std::size_t i = 0; i < snake.size(); ++i) lines[i * lines.size() / snake.size()].push_back(snake[i]);
    return lines;
}

void BM_RebuildAllLines(benchmark::State& state) {
    const bool border = state.range(0) != 0;
    const auto lines = SnakeLines(15, 16);
    std::vector<MeshData> main(lines.size()), top(lines.size());
    std::size_t vertices = 0;
    for (auto _ : state) {
        vertices = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            main[i].Clear();
            LineBandMesh::Build(lines[i], 0.36f, 0.18f, main[i]);
            vertices += main[i].vertices.size();
            if (border) {
                top[i].Clear();
                LineBandMesh::Build(lines[i], 0.36f * 0.9f, 0.18f * 0.9f, top[i]);
                vertices += top[i].vertices.size();
            }
        }
        benchmark::DoNotOptimize(main.data());
        benchmark::DoNotOptimize(top.data());
    }
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_RebuildAllLines)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
