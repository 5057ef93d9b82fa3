// Line engine costs on square boards of 15×15 and 30×30 cells with 16 colours:
//   NeighbourStep   one pen move to a neighbour (extending and stepping back, timed per move);
//                   LongStroke at the end of a stroke over the upper half of the board
//   JumpBothTries   one pen move across the board whose first suggestion (the one-row rectangle) is
//                   blocked by a dot, so the second (the whole column band) is searched too;
//                   OverLines with the upper half of the board under other colours' lines
//   GetLinesData    the line data of 16 committed lines filling the board, idle and mid-stroke
//   GetPath         the path search alone over the whole board, corner to corner, with its working
//                   tables; GetPathPlain the same search in its plain quadratic form
#include <benchmark/benchmark.h>

#include <memory>

#include "level_data/level_data.h"
#include "level_data/path_finding.h"
#include "line_engine/in_memory_line_session.h"
#include "line_engine/line_process.h"
#include "plain_path_search.h"

using namespace GameComponents;

namespace {

constexpr int kColours = 16;

// A square board of n × n cells with 16 colours. Colour 0 starts at the left end of the middle row
// and ends in the bottom-right corner; colours 1..13 have their start dots in the middle column
// around the middle row (so one of them blocks the middle row) and their end dots two columns on;
// colours 14 and 15 sit in the bottom row.
struct Board {
    explicit Board(int n) : size(n) {
        level.id = "bench";
        level.row = level.col = n;
        for (int id = 0; id < n * n; ++id) {
            LevelCell cell;
            cell.SetGridPosition(id, n, n);
            cell.idColor0 = -1;
            level.cells.push_back(cell);
        }
        const int mid = n / 2;
        Dot(mid, 0, 0, DotType::Start);
        Dot(n - 1, n - 1, 0, DotType::End);
        for (int k = 1; k <= 13; ++k) {
            const int r = mid - 7 + k;
            Dot(r, mid, k, DotType::Start);
            Dot(r, mid + 2, k, DotType::End);
        }
        Dot(n - 1, 1, 14, DotType::Start);
        Dot(n - 1, 2, 14, DotType::End);
        Dot(n - 1, 3, 15, DotType::Start);
        Dot(n - 1, 4, 15, DotType::End);
        for (int k = 0; k < kColours; ++k) level.idLineColors.push_back(k);
        level.ReNormalize();
        session = std::make_unique<InMemoryLineSession>(level);
        engine = std::make_unique<LineProcess>(level, *session);
    }
    void Dot(int r, int c, int colour, DotType type) {
        LevelCell& cell = level.cells.at(static_cast<std::size_t>(r * size + c));
        cell.activeDot = static_cast<int>(type);
        cell.idColor0 = colour;
    }
    Packs::Vector2 At(int r, int c) const { return engine->CellIndexToCellPosition(r * size + c); }

    // 16 lines filling the board row by row in a serpentine, each a run of consecutive cells.
    LineMap FullBoardLines() const {
        std::vector<Packs::Vector2> order;
        for (int r = 0; r < size; ++r)
            for (int i = 0; i < size; ++i) order.push_back(At(r, r % 2 == 0 ? i : size - 1 - i));
        LineMap map;
        const std::size_t per = order.size() / kColours;
        for (int k = 0; k < kColours; ++k) {
            const auto begin = order.begin() + static_cast<std::ptrdiff_t>(per * static_cast<std::size_t>(k));
            const auto end = k + 1 == kColours ? order.end() : begin + static_cast<std::ptrdiff_t>(per);
            map.Set(k, Line(begin, end));
        }
        return map;
    }

    int size;
    LevelData level;
    std::unique_ptr<InMemoryLineSession> session;
    std::unique_ptr<LineProcess> engine;
};

void PerMove(benchmark::State& state, int movesPerIteration) {
    state.counters["per_move"] = benchmark::Counter(
        movesPerIteration, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_NeighbourStep(benchmark::State& state) {
    Board b(static_cast<int>(state.range(0)));
    const int mid = b.size / 2;
    // A stroke of colour 0 along the top of the middle row's neighbourhood: start dot, then up and
    // along row mid-1 for a few cells, so the stroke holds about ten positions.
    b.engine->TriggerPenDown(b.At(mid, 0));
    b.engine->UpdateWhenPenDown(b.At(mid - 1, 0));
    for (int c = 1; c <= 5; ++c) b.engine->UpdateWhenPenDown(b.At(mid - 1, c));
    const Packs::Vector2 forward = b.At(mid - 1, 6), back = b.At(mid - 1, 5);
    for (auto _ : state) {
        b.engine->UpdateWhenPenDown(forward);
        b.engine->UpdateWhenPenDown(back);
    }
    benchmark::DoNotOptimize(b.engine->CurrentLineDrawing().size());
    PerMove(state, 2);
}
BENCHMARK(BM_NeighbourStep)->Arg(15)->Arg(30);

// The same step at the end of a stroke that covers the upper half of the board: the back-tracking test
// walks the whole stroke.
void BM_NeighbourStepLongStroke(benchmark::State& state) {
    Board b(static_cast<int>(state.range(0)));
    const int mid = b.size / 2;
    Line line{b.At(mid, 0)};
    for (int r = mid - 1, k = 0; r >= 0; --r, ++k)
        for (int i = 0; i < b.size; ++i) line.push_back(b.At(r, k % 2 == 0 ? i : b.size - 1 - i));
    const Packs::Vector2 forward = line.back();
    line.pop_back();
    const Packs::Vector2 back = line.back();
    LineMap lines;
    lines.Set(0, line);
    b.engine->ApplyData(&lines);
    b.engine->TriggerPenDown(back);  // takes the whole line into the stroke
    for (auto _ : state) {
        b.engine->UpdateWhenPenDown(forward);
        b.engine->UpdateWhenPenDown(back);
    }
    if (b.engine->CurrentLineDrawing().size() != line.size()) state.SkipWithError("the stroke changed");
    PerMove(state, 2);
}
BENCHMARK(BM_NeighbourStepLongStroke)->Arg(15)->Arg(30);

void BM_JumpBothTries(benchmark::State& state) {
    Board b(static_cast<int>(state.range(0)));
    const int mid = b.size / 2;
    const Packs::Vector2 start = b.At(mid, 0), target = b.At(mid, b.size - 1);
    b.engine->TriggerPenDown(start);
    b.engine->UpdateWhenPenDown(b.At(mid, 1));
    for (auto _ : state) {
        b.engine->UpdateWhenPenDown(target);        // the jump
        b.engine->UpdateWhenPenDown(b.At(mid, 1));  // back-tracking: cheap, restores the stroke
    }
    benchmark::DoNotOptimize(b.engine->CurrentLineDrawing().size());
    PerMove(state, 1);
}
BENCHMARK(BM_JumpBothTries)->Arg(15)->Arg(30);

// The same jump with the upper half of the board under lines of the other 15 colours: the second try
// must leave out every cell on them, so it also walks every position of those lines.
void BM_JumpBothTriesOverLines(benchmark::State& state) {
    Board b(static_cast<int>(state.range(0)));
    const int mid = b.size / 2;
    std::vector<Packs::Vector2> upper;
    for (int r = 0; r < mid; ++r)
        for (int i = 0; i < b.size; ++i) upper.push_back(b.At(r, r % 2 == 0 ? i : b.size - 1 - i));
    LineMap lines;
    const std::size_t per = upper.size() / (kColours - 1);
    for (int k = 1; k < kColours; ++k) {
        const auto begin = upper.begin() + static_cast<std::ptrdiff_t>(per * static_cast<std::size_t>(k - 1));
        const auto end = k + 1 == kColours ? upper.end() : begin + static_cast<std::ptrdiff_t>(per);
        lines.Set(k, Line(begin, end));
    }
    b.engine->ApplyData(&lines);
    const Packs::Vector2 start = b.At(mid, 0), target = b.At(mid, b.size - 1);
    b.engine->TriggerPenDown(start);
    b.engine->UpdateWhenPenDown(b.At(mid, 1));
    b.engine->UpdateWhenPenDown(target);
    if (b.engine->CurrentLineDrawing().size() <= 3) state.SkipWithError("the jump found no path");
    b.engine->UpdateWhenPenDown(b.At(mid, 1));
    for (auto _ : state) {
        b.engine->UpdateWhenPenDown(target);
        b.engine->UpdateWhenPenDown(b.At(mid, 1));
    }
    if (b.engine->CurrentLineDrawing().size() != 2) state.SkipWithError("the jump did not step back");
    PerMove(state, 1);
}
BENCHMARK(BM_JumpBothTriesOverLines)->Arg(15)->Arg(30);

void BM_GetLinesDataIdle(benchmark::State& state) {
    Board b(static_cast<int>(state.range(0)));
    const LineMap lines = b.FullBoardLines();
    b.engine->ApplyData(&lines);
    for (auto _ : state) {
        LineMap data = b.engine->GetLinesData();
        benchmark::DoNotOptimize(data.size());
    }
}
BENCHMARK(BM_GetLinesDataIdle)->Arg(15)->Arg(30);

void BM_GetLinesDataMidStroke(benchmark::State& state) {
    Board b(static_cast<int>(state.range(0)));
    LineMap lines = b.FullBoardLines();
    // Colour 0's line is taken into a stroke by touching its middle; the stroke is as long as the line.
    b.engine->ApplyData(&lines);
    const Line& line0 = *lines.Find(0);
    b.engine->TriggerPenDown(line0[line0.size() / 2]);
    for (auto _ : state) {
        LineMap data = b.engine->GetLinesData();
        benchmark::DoNotOptimize(data.size());
    }
}
BENCHMARK(BM_GetLinesDataMidStroke)->Arg(15)->Arg(30);

void BM_GetPath(benchmark::State& state) {
    Board b(static_cast<int>(state.range(0)));
    std::vector<const LevelCell*> cells;
    for (const auto& c : b.level.cells) cells.push_back(&c);
    PathFinding finder;
    const int last = b.size * b.size - 1;
    for (auto _ : state) benchmark::DoNotOptimize(finder.GetPath(cells, 0, last).size());
}
BENCHMARK(BM_GetPath)->Arg(15)->Arg(30);

// The same search in its plain form (every step scans the whole list), for the ratio.
void BM_GetPathPlain(benchmark::State& state) {
    Board b(static_cast<int>(state.range(0)));
    std::vector<const LevelCell*> cells;
    for (const auto& c : b.level.cells) cells.push_back(&c);
    const int last = b.size * b.size - 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainPathSearch::RunPlainSearch(cells, 0, last).path.size());
}
BENCHMARK(BM_GetPathPlain)->Arg(15)->Arg(30);

}  // namespace

BENCHMARK_MAIN();
