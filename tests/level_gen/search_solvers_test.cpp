#include "level_gen/flow_search_solver.h"
#include "level_gen/frontier_solver.h"
#include "level_gen/portfolio_solver.h"
#include "level_gen/step_solver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>

#include "level_gen/level_solver.h"
#include "level_gen/text_puzzle.h"
#include "solver_test_boards.h"

namespace GameComponents {
namespace {

using TestBoards::BruteForce;
using TestBoards::RandomBoard;

// Both dedicated solvers answer to the same tests: the line search and the frontier sweep.
template <typename Solver>
class SearchSolverTest : public ::testing::Test {};
using Solvers = ::testing::Types<FlowSearchSolver, FrontierSolver, StepSolver>;
TYPED_TEST_SUITE(SearchSolverTest, Solvers);

template <typename Solver>
std::set<SolutionPaths> SearchSolutions(const GridBoard& b, int limit) {
    // A work budget instead of a clock keeps the test independent of the machine's speed.
    const SolveResult r = Solver(5'000'000).Solve(b, limit);
    EXPECT_NE(r.verdict, SolveVerdict::Unknown);
    std::set<SolutionPaths> out(r.solutions.begin(), r.solutions.end());
    EXPECT_EQ(out.size(), r.solutions.size()) << "the search reported a solution twice";
    for (const auto& s : r.solutions) EXPECT_TRUE(LevelSolver::IsSolution(b, s));
    return out;
}

SolveVerdict ExpectedVerdict(size_t count) {
    return count == 0 ? SolveVerdict::None : count == 1 ? SolveVerdict::Unique : SolveVerdict::Multiple;
}

struct Tally {
    int none = 0, one = 0, several = 0;
    void Add(size_t count) { (count == 0 ? none : count == 1 ? one : several)++; }
};

TYPED_TEST(SearchSolverTest, FindsExactlyTheSolutionsOfTheExhaustiveSearch) {
    struct Case {
        GridKind kind;
        int size;
        int longestWalk;
        int boards;
    };
    const Case cases[] = {
        {GridKind::Square, 3, 7, 100}, {GridKind::Hexa, 3, 7, 100},    {GridKind::Square, 4, 7, 300},
        {GridKind::Hexa, 4, 7, 300},   {GridKind::Square, 4, 12, 200}, {GridKind::Hexa, 4, 12, 200},
        {GridKind::Square, 5, 7, 60},  {GridKind::Hexa, 5, 7, 40},
    };
    constexpr size_t kLimit = 60;
    Tally tally;
    for (const auto& c : cases) {
        for (int i = 0; i < c.boards; ++i) {
            const GridBoard b = RandomBoard(
                c.kind, c.size, static_cast<uint64_t>(i * 131 + c.size * 7 + c.longestWalk), c.longestWalk);
            const auto expected = BruteForce(b, kLimit).Run();
            const auto got = SearchSolutions<TypeParam>(b, static_cast<int>(kLimit));
            if (expected.size() < kLimit) {
                ASSERT_EQ(got, expected)
                    << "kind " << static_cast<int>(c.kind) << " size " << c.size << " board " << i;
            } else {
                ASSERT_EQ(got.size(), kLimit);
            }
            EXPECT_EQ(TypeParam().Solve(b).verdict, ExpectedVerdict(expected.size()));
            tally.Add(expected.size());
        }
    }
    EXPECT_GT(tally.none, 20);
    EXPECT_GT(tally.one, 20);
    EXPECT_GT(tally.several, 20);
}

TYPED_TEST(SearchSolverTest, AgreesWithTheSatSolverOnRandomBoards) {
    // Larger boards than the exhaustive search can take, with short and with long lines, walls
    // and holes; up to kLimit solutions are compared as sets.
    struct Case {
        GridKind kind;
        int size;
        int longestWalk;
        int boards;
    };
    const Case cases[] = {
        {GridKind::Square, 6, 8, 500}, {GridKind::Hexa, 6, 8, 500},    {GridKind::Square, 7, 20, 300},
        {GridKind::Hexa, 7, 20, 200},  {GridKind::Square, 9, 30, 150}, {GridKind::Hexa, 8, 12, 100},
    };
    constexpr int kLimit = 12;
    Tally tally;
    for (const auto& c : cases) {
        for (int i = 0; i < c.boards; ++i) {
            const GridBoard b =
                RandomBoard(c.kind, c.size, static_cast<uint64_t>(i * 977 + c.size), c.longestWalk);
            const SolveResult sat = LevelSolver().Solve(b, kLimit);
            const std::set<SolutionPaths> expected(sat.solutions.begin(), sat.solutions.end());
            const auto got = SearchSolutions<TypeParam>(b, kLimit);
            if (static_cast<int>(expected.size()) < kLimit) {
                ASSERT_EQ(got, expected)
                    << "kind " << static_cast<int>(c.kind) << " size " << c.size << " board " << i;
            } else {
                ASSERT_EQ(static_cast<int>(got.size()), kLimit);
            }
            tally.Add(expected.size());
        }
    }
    EXPECT_GT(tally.none, 50);
    EXPECT_GT(tally.one, 50);
    EXPECT_GT(tally.several, 50);
}

TYPED_TEST(SearchSolverTest, VerdictsOnHandMadeBoards) {
    struct Case {
        const char* text;
        SolveVerdict verdict;
    };
    const Case cases[] = {
        {"ab\nba\n", SolveVerdict::None},
        {"a.a\nb.b\n", SolveVerdict::Unique},
        {"a..\n...\n..a\n", SolveVerdict::Multiple},  // two snakes, each running alongside itself
        {"a.b\n...\nb.a\n", SolveVerdict::None},
        {"a\na\n", SolveVerdict::Unique},
        {"aa\n..\n", SolveVerdict::Unique},  // the line must leave and come back through the row below
        {"a.\n.a\n", SolveVerdict::None},    // a line cannot take both corners
    };
    for (const auto& c : cases) {
        TextPuzzle p;
        std::string error;
        ASSERT_TRUE(p.Parse(c.text, error)) << c.text << error;
        EXPECT_EQ(TypeParam().Solve(p.Board()).verdict, c.verdict) << c.text;
        EXPECT_EQ(ExpectedVerdict(BruteForce(p.Board(), 3).Run().size()), c.verdict) << c.text;
    }
}

TYPED_TEST(SearchSolverTest, WalledOffRegionWithoutDotsHasNoSolution) {
    GridBoard b(GridKind::Square, 3, 2);
    b.SetDot(b.Id(0, 0), 0, GridBoard::kDotStart);
    b.SetDot(b.Id(1, 0), 0, GridBoard::kDotEnd);
    b.SetDot(b.Id(0, 1), 1, GridBoard::kDotStart);
    b.SetDot(b.Id(1, 1), 1, GridBoard::kDotEnd);
    b.SetWallBetween(b.Id(0, 1), 1, true);
    b.SetWallBetween(b.Id(1, 1), 1, true);
    EXPECT_EQ(TypeParam().Solve(b).verdict, SolveVerdict::None);
    b.SetLocked(b.Id(0, 2), true);
    b.SetLocked(b.Id(1, 2), true);
    EXPECT_EQ(TypeParam().Solve(b).verdict, SolveVerdict::Unique);
}

TYPED_TEST(SearchSolverTest, FirstAndCheckOnlyAndCount) {
    TextPuzzle p;
    std::string error;
    ASSERT_TRUE(p.Parse("a..\n...\n..a\n", error));
    // Stopping at the first solution proves nothing about a second.
    const SolveResult first = TypeParam().Solve(p.Board(), 1);
    EXPECT_EQ(first.verdict, SolveVerdict::Unknown);
    ASSERT_EQ(first.solutions.size(), 1u);
    const SolveResult check = TypeParam().CheckOnly(p.Board(), first.solutions[0]);
    EXPECT_EQ(check.verdict, SolveVerdict::Multiple);
    ASSERT_EQ(check.solutions.size(), 1u);
    EXPECT_NE(check.solutions[0], first.solutions[0]);
    EXPECT_TRUE(LevelSolver::IsSolution(p.Board(), check.solutions[0]));
    EXPECT_EQ(TypeParam().Count(p.Board(), 10), 2);
    EXPECT_EQ(TypeParam().Count(p.Board(), 1), 1);

    ASSERT_TRUE(p.Parse("a.a\nb.b\n", error));
    const SolveResult one = TypeParam().Solve(p.Board());
    ASSERT_EQ(one.verdict, SolveVerdict::Unique);
    EXPECT_EQ(TypeParam().CheckOnly(p.Board(), one.solutions[0]).verdict, SolveVerdict::Unique);
    SolutionPaths wrong = one.solutions[0];
    std::swap(wrong[0], wrong[1]);
    EXPECT_EQ(TypeParam().CheckOnly(p.Board(), wrong).verdict, SolveVerdict::None);
}

TYPED_TEST(SearchSolverTest, ANodeBudgetGivesUnknownNeverAGuess) {
    // An open 12x11 board with one colour from corner to corner has a vast number of snakes; a
    // budget of a few nodes cannot even finish the first one.
    GridBoard b(GridKind::Square, 12, 11);
    b.SetDot(0, 0, GridBoard::kDotStart);
    b.SetDot(b.CellCount() - 1, 0, GridBoard::kDotEnd);
    const SolveResult r = TypeParam(3).Solve(b);
    EXPECT_EQ(r.verdict, SolveVerdict::Unknown);
    EXPECT_TRUE(r.solutions.empty());
    EXPECT_EQ(TypeParam(3).Count(b, 5), -1);
    // Without a budget the same board is decided.
    EXPECT_EQ(TypeParam().Solve(b).verdict, SolveVerdict::Multiple);
}

TYPED_TEST(SearchSolverTest, ALongCorridorHasOneSolution) {
    // Two rows of 1500 cells, the line starting and ending in the left column: it must run to the
    // far end along the top row and back along the bottom row, 3000 steps deep.
    GridBoard b(GridKind::Square, 1500, 2);
    b.SetDot(b.Id(0, 0), 0, GridBoard::kDotStart);
    b.SetDot(b.Id(1, 0), 0, GridBoard::kDotEnd);
    const SolveResult r = TypeParam().Solve(b);
    ASSERT_EQ(r.verdict, SolveVerdict::Unique);
    EXPECT_EQ(r.solutions[0][0].size(), 3000u);
    EXPECT_TRUE(LevelSolver::IsSolution(b, r.solutions[0]));
}

}  // namespace
}  // namespace GameComponents

namespace GameComponents {
namespace {

TEST(SolverStopTest, AStopFromElsewhereGivesUnknownNeverAGuess) {
    // The board of the budget test above: no solver decides it before it looks at its stop.
    GridBoard b(GridKind::Square, 12, 11);
    b.SetDot(0, 0, GridBoard::kDotStart);
    b.SetDot(b.CellCount() - 1, 0, GridBoard::kDotEnd);
    std::atomic<bool> stop{true};
    FrontierSolver sweep;
    sweep.SetStop(&stop);
    StepSolver step;
    step.SetStop(&stop);
    LevelSolver sat;
    sat.SetStop(&stop);
    for (const SolveResult& r : {sweep.Solve(b, 2), step.Solve(b, 2), sat.Solve(b, 2)}) {
        EXPECT_EQ(r.verdict, SolveVerdict::Unknown);
        EXPECT_LT(r.solutions.size(), 2u);
    }
    // Cleared, the same solvers decide it.
    stop = false;
    EXPECT_EQ(sweep.Solve(b, 2).verdict, SolveVerdict::Multiple);
    EXPECT_EQ(step.Solve(b, 2).verdict, SolveVerdict::Multiple);
    EXPECT_EQ(sat.Solve(b, 2).verdict, SolveVerdict::Multiple);
}

TEST(PortfolioSolverTest, AnswersWhatTheSatSolverAnswers) {
    // Boards on which each of the racing solvers answers first on some.
    struct Case {
        GridKind kind;
        int size;
        int longestWalk;
        int boards;
    };
    const Case cases[] = {
        {GridKind::Square, 6, 8, 150}, {GridKind::Hexa, 6, 8, 150}, {GridKind::Square, 12, 60, 20}};
    int verdicts[4] = {};
    for (const auto& c : cases) {
        for (int i = 0; i < c.boards; ++i) {
            const GridBoard b = TestBoards::RandomBoard(
                c.kind, c.size, static_cast<uint64_t>(i * 31 + c.size), c.longestWalk);
            const SolveResult sat = LevelSolver().Solve(b, 2);
            const SolveResult got = PortfolioSolver().Solve(b, 2);
            ASSERT_EQ(got.verdict, sat.verdict)
                << "kind " << static_cast<int>(c.kind) << " size " << c.size << " board " << i;
            for (const auto& s : got.solutions) EXPECT_TRUE(LevelSolver::IsSolution(b, s));
            ++verdicts[static_cast<int>(got.verdict)];
        }
    }
    EXPECT_GT(verdicts[static_cast<int>(SolveVerdict::None)], 10);
    EXPECT_GT(verdicts[static_cast<int>(SolveVerdict::Unique)], 10);
    EXPECT_GT(verdicts[static_cast<int>(SolveVerdict::Multiple)], 10);
    // Stopping at the first solution is an answer too, whichever solver finds it.
    GridBoard open(GridKind::Square, 31, 30);  // corners of both shades: a snake exists
    open.SetDot(0, 0, GridBoard::kDotStart);
    open.SetDot(open.CellCount() - 1, 0, GridBoard::kDotEnd);
    const SolveResult first = PortfolioSolver().Solve(open, 1);
    EXPECT_EQ(first.verdict, SolveVerdict::Unknown);
    ASSERT_EQ(first.solutions.size(), 1u);
    EXPECT_TRUE(LevelSolver::IsSolution(open, first.solutions[0]));
}

}  // namespace
}  // namespace GameComponents
