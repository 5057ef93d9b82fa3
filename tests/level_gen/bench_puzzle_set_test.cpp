// The solver benchmark set keeps its known verdicts: a puzzle edited, lost or added without a
// verdict would make the benchmark's checks of the solvers meaningless.
#include "bench_puzzle_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace GameComponents {
namespace {

// The SAT solver decides the small square puzzles within this many conflicts (a budget, not a clock).
constexpr int64_t kConflictBudget = 200000;
constexpr int kSmallCells = 100;

const BenchPuzzleSet& Set() {
    static const BenchPuzzleSet set = [] {
        BenchPuzzleSet s;
        std::string error;
        EXPECT_TRUE(s.Load(BenchPuzzleSet::DefaultFolder(), error)) << error;
        return s;
    }();
    return set;
}

// On a square board coloured like a chessboard a line has one cell more of its dots' colour when
// both dots share a colour, else as many of both; a solution covers every cell, so black minus
// white cells must be the sum of those differences.
bool ColouringAllowsSolution(const GridBoard& b) {
    int cells = 0, ends = 0;
    std::vector<int> first(static_cast<size_t>(b.ColorCount()), 0);  // shade of the first dot seen
    for (int c = 0; c < b.CellCount(); ++c) {
        const int shade = (b.Row(c) + b.Col(c)) % 2 == 0 ? 1 : -1;
        cells += shade;
        if (b.DotKind(c) == 0) continue;
        int& other = first[static_cast<size_t>(b.DotColor(c))];
        if (other == 0) {
            other = shade;
        } else if (other == shade) {
            ends += shade;
        }
    }
    return cells == ends;
}

TEST(BenchPuzzleSetTest, EveryPuzzleFileIsListedOnceWithAVerdict) {
    const auto& puzzles = Set().Puzzles();
    ASSERT_GE(puzzles.size(), 60u);
    std::set<std::string> listed;
    for (const auto& p : puzzles) {
        EXPECT_TRUE(listed.insert(p.name).second) << p.name << " is listed twice";
        EXPECT_NE(p.verdict, SolveVerdict::Unknown);
        EXPECT_TRUE(p.board.DotsArePaired()) << p.name;
    }
    std::set<std::string> packs;
    for (const auto& name : listed) {
        if (name.find('@') != std::string::npos) packs.insert(name.substr(0, name.find('@')));
    }
    const std::filesystem::path folder(BenchPuzzleSet::DefaultFolder());
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        if (e.path().extension() != ".txt") continue;
        EXPECT_TRUE(listed.count(e.path().stem().string())) << e.path() << " has no verdict in VERDICTS";
    }
    for (const auto& e : std::filesystem::directory_iterator(folder / "packs")) {
        if (e.path().extension() != ".txt") continue;
        EXPECT_TRUE(packs.count(e.path().stem().string())) << e.path() << " has no level in VERDICTS";
    }
}

TEST(BenchPuzzleSetTest, SquarePuzzlesWithSolutionsPassTheColouringCount) {
    int none = 0;
    for (const auto& p : Set().Puzzles()) {
        if (p.board.Kind() != GridKind::Square) continue;
        if (p.verdict != SolveVerdict::None) {
            EXPECT_TRUE(ColouringAllowsSolution(p.board)) << p.name << " cannot have a solution";
        } else {
            none += !ColouringAllowsSolution(p.board);
        }
    }
    EXPECT_GT(none, 0) << "the set holds no puzzle that the colouring count rules out";
}

TEST(BenchPuzzleSetTest, SmallPuzzlesHaveTheirVerdicts) {
    const LevelSolver solver(kConflictBudget);
    int decided = 0, small = 0;
    std::set<SolveVerdict> seen;
    for (const auto& p : Set().Puzzles()) {
        if (p.board.Kind() != GridKind::Square || p.board.OpenCellCount() > kSmallCells) continue;
        ++small;
        const SolveResult r = solver.Solve(p.board, 2);
        if (r.verdict == SolveVerdict::Unknown) continue;
        ++decided;
        seen.insert(r.verdict);
        EXPECT_EQ(r.verdict, p.verdict)
            << p.name << " is " << ToString(r.verdict) << ", VERDICTS says " << ToString(p.verdict);
    }
    // The budget must settle most of them, and every kind of verdict must be among the checked.
    EXPECT_GE(decided * 4, small * 3) << decided << " of " << small << " decided";
    EXPECT_EQ(seen.size(), 3u);
}

// Hexagonal proofs take the SAT solver seconds, so their levels are checked against the lines stored
// with them: those of a level with a solution must still solve the board (a level without one keeps
// the lines it was made from, with two dots swapped).
TEST(BenchPuzzleSetTest, PackLevelsKeepASolution) {
    int packs = 0;
    for (const auto& p : Set().Puzzles()) {
        if (p.name.find('@') == std::string::npos) continue;
        ++packs;
        EXPECT_EQ(LevelSolver::IsSolution(p.board, p.storedLines), p.verdict != SolveVerdict::None) << p.name;
    }
    EXPECT_GT(packs, 0);
}

}  // namespace
}  // namespace GameComponents
