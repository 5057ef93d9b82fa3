#include "level_gen/level_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>

#include "level_gen/text_puzzle.h"

namespace Packs {
namespace {

// Exhaustive reference: every way to draw each colour's line as a simple path, colour by colour,
// keeping the tuples that cover every open cell.
class BruteForce {
  public:
    BruteForce(const GridBoard& board, size_t limit) : board_(board), limit_(limit) {
        const int k = board.ColorCount();
        start_.assign(k, -1);
        end_.assign(k, -1);
        for (int cell = 0; cell < board.CellCount(); ++cell) {
            const int c = board.DotColor(cell);
            if (c == GridBoard::kNone) continue;
            (board.DotKind(cell) == GridBoard::kDotStart ? start_ : end_)[c] = cell;
        }
        used_.assign(board.CellCount(), 0);
        paths_.assign(k, {});
    }

    std::set<SolutionPaths> Run() {
        if (board_.DotsArePaired()) Color(0);
        return found_;
    }

  private:
    void Color(int k) {
        if (found_.size() >= limit_) return;
        if (k == static_cast<int>(start_.size())) {
            for (int cell = 0; cell < board_.CellCount(); ++cell) {
                if (board_.IsOpen(cell) && !used_[cell]) return;
            }
            found_.insert(paths_);
            return;
        }
        used_[start_[k]] = 1;
        paths_[k] = {start_[k]};
        Walk(k, start_[k]);
        used_[start_[k]] = 0;
    }

    void Walk(int k, int at) {
        for (int e = 0; e < board_.EdgeCount(); ++e) {
            if (!board_.CanStep(at, e)) continue;
            const int next = board_.Neighbour(at, e);
            if (used_[next]) continue;
            if (next == end_[k]) {
                used_[next] = 1;
                paths_[k].push_back(next);
                Color(k + 1);
                paths_[k].pop_back();
                used_[next] = 0;
                continue;
            }
            if (board_.DotColor(next) != GridBoard::kNone) continue;
            used_[next] = 1;
            paths_[k].push_back(next);
            Walk(k, next);
            paths_[k].pop_back();
            used_[next] = 0;
        }
    }

    const GridBoard& board_;
    size_t limit_;
    std::vector<int> start_, end_;
    std::vector<char> used_;
    SolutionPaths paths_;
    std::set<SolutionPaths> found_;
};

class TestRandom {
  public:
    explicit TestRandom(uint64_t seed) : state_(seed * 2654435761u + 1) {}
    int Below(int n) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((state_ >> 33) % static_cast<uint64_t>(n));
    }

  private:
    uint64_t state_;
};

// A board made from a random cover of short random walks (so it has at least one solution), then
// roughened with walls and holes (which may remove every solution).
GridBoard RandomBoard(GridKind kind, int size, uint64_t seed) {
    TestRandom rnd(seed);
    for (int attempt = 0;; ++attempt) {
        GridBoard b(kind, size, size);
        std::vector<char> used(b.CellCount(), 0);
        const int holes = rnd.Below(3);
        for (int h = 0; h < holes; ++h) {
            const int cell = rnd.Below(b.CellCount());
            b.SetLocked(cell, true);
            used[cell] = 1;
        }
        int color = 0;
        bool ok = true;
        for (int cell = 0; cell < b.CellCount() && ok; ++cell) {
            if (used[cell]) continue;
            std::vector<int> path = {cell};
            used[cell] = 1;
            const int want = 2 + rnd.Below(6);
            while (static_cast<int>(path.size()) < want) {
                std::vector<int> options;
                for (int e = 0; e < b.EdgeCount(); ++e) {
                    const int n = b.Neighbour(path.back(), e);
                    if (n != GridBoard::kNone && !used[n] && b.IsOpen(n)) options.push_back(n);
                }
                if (options.empty()) break;
                path.push_back(options[rnd.Below(static_cast<int>(options.size()))]);
                used[path.back()] = 1;
            }
            if (path.size() < 2) {
                ok = false;
                break;
            }
            b.SetDot(path.front(), color, GridBoard::kDotStart);
            b.SetDot(path.back(), color, GridBoard::kDotEnd);
            ++color;
        }
        if (!ok) continue;
        const int walls = rnd.Below(4);
        for (int w = 0; w < walls; ++w) b.SetWall(rnd.Below(b.CellCount()), rnd.Below(b.EdgeCount()), true);
        return b;
    }
}

std::set<SolutionPaths> SolverSolutions(const GridBoard& b, int limit) {
    const LevelSolver solver;
    const SolveResult r = solver.Solve(b, limit);
    std::set<SolutionPaths> out(r.solutions.begin(), r.solutions.end());
    EXPECT_EQ(out.size(), r.solutions.size()) << "the solver reported a solution twice";
    for (const auto& s : r.solutions) EXPECT_TRUE(LevelSolver::IsSolution(b, s));
    return out;
}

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
    int withSeveral = 0, withOne = 0, withNone = 0;
    for (const auto& c : cases) {
        for (int i = 0; i < c.boards; ++i) {
            const GridBoard b = RandomBoard(c.kind, c.size, static_cast<uint64_t>(i * 31 + c.size));
            const auto expected = BruteForce(b, kLimit).Run();
            const auto got = SolverSolutions(b, static_cast<int>(kLimit));
            if (expected.size() < kLimit) {
                ASSERT_EQ(got, expected)
                    << "kind " << static_cast<int>(c.kind) << " size " << c.size << " board " << i;
            } else {
                ASSERT_EQ(got.size(), kLimit);  // both stopped at the limit; each one was checked valid
            }
            EXPECT_EQ(LevelSolver().Solve(b).verdict, ExpectedVerdict(expected.size()));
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
    ASSERT_EQ(check.solutions.size(), 1u);
    EXPECT_EQ(check.solutions[0], all.solutions[1]);

    ASSERT_TRUE(p.Parse("a.a\nb.b\n", error));
    const SolveResult one = LevelSolver().Solve(p.Board());
    ASSERT_EQ(one.verdict, SolveVerdict::Unique);
    EXPECT_EQ(LevelSolver().CheckOnly(p.Board(), one.solutions[0]).verdict, SolveVerdict::Unique);
    // Something that is not a solution is refused, not proven unique.
    SolutionPaths wrong = one.solutions[0];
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
    EXPECT_TRUE(r.verdict == SolveVerdict::Unknown || r.verdict == SolveVerdict::Multiple);
}

TEST(TextPuzzleTest, ParsesDotsInReadingOrderAndRejectsBadPairs) {
    TextPuzzle p;
    std::string error;
    ASSERT_TRUE(p.Parse("b.a\n...\na.b\r\n\n", error)) << error;
    EXPECT_EQ(p.Board().Cols(), 3);
    EXPECT_EQ(p.Board().Rows(), 3);
    EXPECT_EQ(p.Symbols(), (std::vector<char>{'b', 'a'}));
    EXPECT_EQ(p.Board().DotColor(0), 0);
    EXPECT_EQ(p.Board().DotKind(0), GridBoard::kDotStart);
    EXPECT_EQ(p.Board().DotKind(8), GridBoard::kDotEnd);
    EXPECT_FALSE(p.Parse("a.a\n.a.\n", error));
    EXPECT_NE(error.find("more than twice"), std::string::npos);
    EXPECT_FALSE(p.Parse("a.b\nb..\n", error));
    EXPECT_NE(error.find("only once"), std::string::npos);
    EXPECT_FALSE(p.Parse("\n\n", error));
}

TEST(TextPuzzleTest, RendersTheSolutionWithTheDotCharacters) {
    TextPuzzle p;
    std::string error;
    ASSERT_TRUE(p.Parse("1.1\n2.2\n", error));
    const SolveResult r = LevelSolver().Solve(p.Board());
    ASSERT_EQ(r.verdict, SolveVerdict::Unique);
    EXPECT_EQ(p.Render(r.solutions[0]), "111\n222\n");
}

}  // namespace
}  // namespace Packs
