/*
 * Tests the solver's verdicts and solutions against an independent brute-force search and against
 * boards small enough to work out by hand. A solution is a list of lines, one per colour, that
 * join the dots and together fill the open cells. Solutions are compared as sets, because the
 * order in which a search finds them carries no meaning. The last tests cover TextPuzzle, which
 * turns the short text boards used here into a GridBoard and draws solutions back as text.
 */
#include "level_gen/level_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>

#include "level_gen/text_puzzle.h"
#include "solver_test_boards.h"

namespace GameComponents {
namespace {

using TestBoards::BruteForce;
using TestBoards::RandomBoard;

// The set would silently swallow a repeated solution, so its size is compared with the solver's
// list before it is returned.
std::set<SolutionPaths> SolverSolutions(const GridBoard& b, int limit) {
    const LevelSolver solver;
    const SolveResult r = solver.Solve(b, limit);
    std::set<SolutionPaths> out(r.solutions.begin(), r.solutions.end());
    EXPECT_EQ(out.size(), r.solutions.size()) << "the solver reported a solution twice";
    for (const auto& s : r.solutions) EXPECT_TRUE(LevelSolver::IsSolution(b, s));
    return out;
}

// A count cut off at a limit still gives the right verdict as long as the limit is at least 2.
SolveVerdict ExpectedVerdict(size_t count) {
    return count == 0 ? SolveVerdict::None : count == 1 ? SolveVerdict::Unique : SolveVerdict::Multiple;
}

struct ExhaustiveCase {
    GridKind kind;
    int size;
    int boards;
};

TEST(LevelSolverTest, MatchesExhaustiveSearchOnSmallBoards) {
    const ExhaustiveCase cases[] = {
        {GridKind::Square, 3, 60}, {GridKind::Hexa, 3, 60},   {GridKind::Square, 4, 200},
        {GridKind::Hexa, 4, 200},  {GridKind::Square, 5, 40}, {GridKind::Hexa, 5, 30},
    };
    constexpr size_t kLimit = 60;
    // Counted from the brute-force results, so the balance check at the end does not depend on the
    // solver under test.
    int withSeveral = 0, withOne = 0, withNone = 0;
    for (const auto& c : cases) {
        for (int i = 0; i < c.boards; ++i) {
            // The seed depends only on the index and size, so a failing board can be rebuilt from
            // the message: board 2 of size 4 uses seed 66.
            const GridBoard b = RandomBoard(c.kind, c.size, static_cast<uint64_t>(i * 31 + c.size));
            const auto expected = BruteForce(b, kLimit).Run();
            const auto got = SolverSolutions(b, static_cast<int>(kLimit));
            // Below the limit the brute force has found every solution, so the sets must match
            // exactly. At the limit each search may have stopped on a different 60, and only the
            // number can be compared.
            if (expected.size() < kLimit) {
                ASSERT_EQ(got, expected)
                    << "kind " << static_cast<int>(c.kind) << " size " << c.size << " board " << i;
            } else {
                ASSERT_EQ(got.size(), kLimit);  // both stopped at the limit; each one was checked valid
            }
            EXPECT_EQ(LevelSolver().Solve(b).verdict, ExpectedVerdict(expected.size()));
            // The first guess may steer the search, but it must not change the verdict.
            LevelSolver falseFirst;
            falseFirst.SetFirstGuess(false);
            EXPECT_EQ(falseFirst.Solve(b).verdict, ExpectedVerdict(expected.size()));
            (expected.empty() ? withNone : expected.size() == 1 ? withOne : withSeveral)++;
        }
    }
    // The sample must exercise every verdict, or the comparison proves little.
    EXPECT_GT(withNone, 10);
    EXPECT_GT(withOne, 10);
    EXPECT_GT(withSeveral, 10);
}

TEST(LevelSolverTest, LineRunningAlongsideItselfCountsAsItsOwnSolution) {
    // From corner to corner of a 3x3 board the line must snake by rows or by columns; both snakes
    // run alongside themselves, and they are two solutions.
    TextPuzzle p;
    std::string error;
    ASSERT_TRUE(p.Parse("a..\n...\n..a\n", error)) << error;
    const SolveResult r = LevelSolver().Solve(p.Board(), 10);
    EXPECT_EQ(r.verdict, SolveVerdict::Multiple);
    ASSERT_EQ(r.solutions.size(), 2u);
    // In the first snake cells 0 and 3 touch on the board without being consecutive on the line. A
    // solver that forbade such contact would find no solution here.
    const std::set<SolutionPaths> expected = {{{0, 1, 2, 5, 4, 3, 6, 7, 8}}, {{0, 3, 6, 7, 4, 1, 2, 5, 8}}};
    EXPECT_EQ(std::set<SolutionPaths>(r.solutions.begin(), r.solutions.end()), expected);
}

TEST(LevelSolverTest, VerdictsOnHandMadeBoards) {
    struct Case {
        const char* text;
        SolveVerdict verdict;
    };
    const Case cases[] = {
        {"ab\nba\n", SolveVerdict::None},      // the lines would have to cross
        {"a.a\nb.b\n", SolveVerdict::Unique},  // two straight rows
        {"a..\n...\n..a\n", SolveVerdict::Multiple},
        {"a.b\n...\nb.a\n", SolveVerdict::None},
        {"ab.\n...\n.ba\n", SolveVerdict::None},
        {"a\na\n", SolveVerdict::Unique},
    };
    for (const auto& c : cases) {
        TextPuzzle p;
        std::string error;
        ASSERT_TRUE(p.Parse(c.text, error)) << c.text << error;
        EXPECT_EQ(LevelSolver().Solve(p.Board()).verdict, c.verdict) << c.text;
        // Checks the table itself: stopping at two solutions is enough to tell None, Unique and
        // Multiple apart.
        EXPECT_EQ(ExpectedVerdict(BruteForce(p.Board(), 2).Run().size()), c.verdict) << c.text;
    }
}

TEST(LevelSolverTest, CheckOnlyFindsTheOtherSolution) {
    TextPuzzle p;
    std::string error;
    ASSERT_TRUE(p.Parse("a..\n...\n..a\n", error));
    const SolveResult all = LevelSolver().Solve(p.Board(), 2);
    ASSERT_EQ(all.solutions.size(), 2u);
    const SolveResult check = LevelSolver().CheckOnly(p.Board(), all.solutions[0]);
    EXPECT_EQ(check.verdict, SolveVerdict::Multiple);
    // The solution passed in is left out of the result, so Multiple comes with a single entry here
    // and the list's size is not the number of solutions.
    ASSERT_EQ(check.solutions.size(), 1u);
    EXPECT_EQ(check.solutions[0], all.solutions[1]);

    ASSERT_TRUE(p.Parse("a.a\nb.b\n", error));
    const SolveResult one = LevelSolver().Solve(p.Board());
    ASSERT_EQ(one.verdict, SolveVerdict::Unique);
    EXPECT_EQ(LevelSolver().CheckOnly(p.Board(), one.solutions[0]).verdict, SolveVerdict::Unique);
    // Something that is not a solution is refused, not proven unique.
    SolutionPaths wrong = one.solutions[0];
    // Colour 0 now runs through 3, 4, 5 while its dots are on 0 and 2. The None below speaks of
    // the proposed lines, since the board itself still has its one solution.
    std::swap(wrong[0], wrong[1]);
    EXPECT_EQ(LevelSolver().CheckOnly(p.Board(), wrong).verdict, SolveVerdict::None);
}

TEST(LevelSolverTest, DeadRegionWithoutDotsHasNoSolution) {
    // The right column is walled off and holds no dot.
    GridBoard b(GridKind::Square, 3, 2);
    b.SetDot(b.Id(0, 0), 0, GridBoard::kDotStart);
    b.SetDot(b.Id(1, 0), 0, GridBoard::kDotEnd);
    b.SetDot(b.Id(0, 1), 1, GridBoard::kDotStart);
    b.SetDot(b.Id(1, 1), 1, GridBoard::kDotEnd);
    // The walls matter: without them colour 1 could go 1, 2, 5, 4 and fill the right column.
    b.SetWallBetween(b.Id(0, 1), 1, true);
    b.SetWallBetween(b.Id(1, 1), 1, true);
    EXPECT_EQ(LevelSolver().Solve(b).verdict, SolveVerdict::None);
    b.SetLocked(b.Id(0, 2), true);
    b.SetLocked(b.Id(1, 2), true);
    EXPECT_EQ(LevelSolver().Solve(b).verdict, SolveVerdict::Unique);
}

TEST(LevelSolverTest, AConflictLimitGivesUnknownNeverAGuess) {
    TextPuzzle p;
    std::string error;
    ASSERT_TRUE(p.Parse("a.........\n..........\n..........\n..........\n.........a\n", error));
    const SolveResult r = LevelSolver(0).Solve(p.Board());
    // Multiple is the true answer, as a snake by rows works and so does one that first takes two
    // columns down and up. It is accepted because two solutions may turn up before any conflict.
    // None would be false, and so would Unique.
    EXPECT_TRUE(r.verdict == SolveVerdict::Unknown || r.verdict == SolveVerdict::Multiple);
}

TEST(TextPuzzleTest, ParsesDotsInReadingOrderAndRejectsBadPairs) {
    TextPuzzle p;
    std::string error;
    // The carriage return and the blank last line must add neither a column nor a row.
    ASSERT_TRUE(p.Parse("b.a\n...\na.b\r\n\n", error)) << error;
    EXPECT_EQ(p.Board().Cols(), 3);
    EXPECT_EQ(p.Board().Rows(), 3);
    // Colours are numbered by first appearance, so b is colour 0 although a comes first in the
    // alphabet.
    EXPECT_EQ(p.Symbols(), (std::vector<char>{'b', 'a'}));
    EXPECT_EQ(p.Board().DotColor(0), 0);
    EXPECT_EQ(p.Board().DotKind(0), GridBoard::kDotStart);
    EXPECT_EQ(p.Board().DotKind(8), GridBoard::kDotEnd);
    EXPECT_FALSE(p.Parse("a.a\n.a.\n", error));
    EXPECT_NE(error.find("more than twice"), std::string::npos);
    EXPECT_FALSE(p.Parse("a.b\nb..\n", error));
    EXPECT_NE(error.find("only once"), std::string::npos);
    // Text without any board row is an error, not an empty board.
    EXPECT_FALSE(p.Parse("\n\n", error));
}

TEST(TextPuzzleTest, RendersTheSolutionWithTheDotCharacters) {
    TextPuzzle p;
    std::string error;
    ASSERT_TRUE(p.Parse("1.1\n2.2\n", error));
    const SolveResult r = LevelSolver().Solve(p.Board());
    ASSERT_EQ(r.verdict, SolveVerdict::Unique);
    // Colour indices start at 0, so the digits 1 and 2 in the output can only be the dot
    // characters.
    EXPECT_EQ(p.Render(r.solutions[0]), "111\n222\n");
}

}  // namespace
}  // namespace GameComponents
