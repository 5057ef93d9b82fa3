// The generator's series solver must answer every question as a fresh SAT solve would, however the
// dots move between questions and whatever it learned from the earlier ones.
#include "level_gen/uniqueness_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "level_gen/level_solver.h"
#include "solver_test_boards.h"

namespace GameComponents {
namespace {

using TestBoards::TestRandom;

// The cells and walls of a board with intended lines: random walks covering every open cell.
struct Series {
    GridBoard board;
    SolutionPaths paths;

    void ApplyDots() {
        for (int c = 0; c < board.CellCount(); ++c) board.ClearDot(c);
        for (size_t k = 0; k < paths.size(); ++k) {
            board.SetDot(paths[k].front(), static_cast<int>(k), GridBoard::kDotStart);
            board.SetDot(paths[k].back(), static_cast<int>(k), GridBoard::kDotEnd);
        }
    }
};

Series MakeSeries(GridKind kind, int size, bool roughen, TestRandom& rnd) {
    while (true) {
        Series s{GridBoard(kind, size, size), {}};
        std::vector<char> used(s.board.CellCount(), 0);
        if (roughen) {
            const int cell = rnd.Below(s.board.CellCount());
            s.board.SetLocked(cell, true);
            used[cell] = 1;
            for (int w = 0; w < 3; ++w)
                s.board.SetWall(rnd.Below(s.board.CellCount()), rnd.Below(s.board.EdgeCount()), true);
        }
        bool ok = true;
        for (int cell = 0; cell < s.board.CellCount() && ok; ++cell) {
            if (used[cell]) continue;
            std::vector<int> path = {cell};
            used[cell] = 1;
            const int want = 2 + rnd.Below(4);
            while (static_cast<int>(path.size()) < want) {
                std::vector<int> options;
                for (int e = 0; e < s.board.EdgeCount(); ++e) {
                    const int n = s.board.Neighbour(path.back(), e);
                    if (s.board.CanStep(path.back(), e) && !used[n]) options.push_back(n);
                }
                if (options.empty()) break;
                path.push_back(options[rnd.Below(static_cast<int>(options.size()))]);
                used[path.back()] = 1;
            }
            ok = path.size() >= 2;
            s.paths.push_back(std::move(path));
        }
        if (!ok) continue;
        s.ApplyDots();
        return s;
    }
}

// An end of line `a` and an end of line `b` that are open neighbours.
struct Touch {
    size_t a, b;
    bool aBack, bBack;
};

std::vector<Touch> Touches(const Series& s) {
    std::vector<Touch> touches;
    for (size_t a = 0; a < s.paths.size(); ++a) {
        for (size_t b = 0; b < s.paths.size(); ++b) {
            if (a == b) continue;
            for (bool aBack : {false, true}) {
                for (bool bBack : {false, true}) {
                    const int ea = aBack ? s.paths[a].back() : s.paths[a].front();
                    const int eb = bBack ? s.paths[b].back() : s.paths[b].front();
                    if (s.board.CanStepTo(ea, eb)) touches.push_back({a, b, aBack, bBack});
                }
            }
        }
    }
    return touches;
}

// Joins the two touching lines (handOver false), or hands a's end cell to b (true; a keeps at least
// two cells, else nothing is done and false is returned). The cells and walls stay.
bool Apply(Series& s, const Touch& t, bool handOver) {
    std::vector<int>& from = s.paths[t.a];
    std::vector<int>& to = s.paths[t.b];
    if (handOver) {
        if (from.size() <= 2) return false;
        const int cell = t.aBack ? from.back() : from.front();
        t.aBack ? from.pop_back() : (void)from.erase(from.begin());
        t.bBack ? to.push_back(cell) : (void)to.insert(to.begin(), cell);
    } else {
        std::vector<int> joined = from;
        if (!t.aBack) std::reverse(joined.begin(), joined.end());
        std::vector<int> second = to;
        if (t.bBack) std::reverse(second.begin(), second.end());
        joined.insert(joined.end(), second.begin(), second.end());
        s.paths[t.a] = std::move(joined);
        s.paths.erase(s.paths.begin() + static_cast<long>(t.b));
    }
    s.ApplyDots();
    return true;
}

// Joins two lines whose ends touch, or hands a line's end cell to a touching line: the intended
// lines change, the cells and walls stay. False when no such move exists.
bool Move(Series& s, TestRandom& rnd) {
    const std::vector<Touch> touches = Touches(s);
    if (touches.empty()) return false;
    const Touch t = touches[rnd.Below(static_cast<int>(touches.size()))];
    if (rnd.Below(2) == 0 && Apply(s, t, true)) return true;
    return Apply(s, t, false);
}

// The boards a test's series are made on.
struct SeriesCase {
    GridKind kind;
    int size;
    bool roughen;
};

TEST(UniquenessSessionTest, AnswersEveryQuestionOfASeriesAsAFreshSolve) {
    const SeriesCase cases[] = {{GridKind::Square, 5, false},
                                {GridKind::Square, 7, true},
                                {GridKind::Hexa, 5, false},
                                {GridKind::Hexa, 6, true}};
    const LevelSolver fresh;
    int answers[4] = {0, 0, 0, 0};
    for (const SeriesCase& c : cases) {
        for (int series = 0; series < 12; ++series) {
            TestRandom rnd(static_cast<uint64_t>(series * 71 + c.size * 5 + static_cast<int>(c.kind)));
            Series s = MakeSeries(c.kind, c.size, c.roughen, rnd);
            UniquenessSession session(s.board, static_cast<int>(s.paths.size()));
            for (int step = 0; step < 25; ++step) {
                SCOPED_TRACE(testing::Message()
                             << "size " << c.size << " series " << series << " step " << step);
                const SolveResult want = fresh.CheckOnly(s.board, s.paths);
                const SolveResult got = session.CheckOnly(s.board, s.paths);
                ASSERT_STREQ(ToString(got.verdict), ToString(want.verdict));
                ++answers[static_cast<int>(got.verdict)];
                if (got.verdict == SolveVerdict::Multiple) {
                    ASSERT_EQ(got.solutions.size(), 1u);
                    EXPECT_NE(got.solutions[0], s.paths);
                    EXPECT_TRUE(LevelSolver::IsSolution(s.board, got.solutions[0]));
                }
                if (!Move(s, rnd)) break;
            }
        }
    }
    // The series must have asked both kinds of question, or the comparison proves little.
    EXPECT_GT(answers[static_cast<int>(SolveVerdict::Unique)], 20);
    EXPECT_GT(answers[static_cast<int>(SolveVerdict::Multiple)], 20);
    EXPECT_EQ(answers[static_cast<int>(SolveVerdict::Unknown)], 0);
}

// The generator joins lines and moves line ends of a unique board, and asks the narrower questions
// of UniqueAfterJoin and UniqueAfterEndMove: from every unique board of a series, every move must
// get the fresh solve's answer.
TEST(UniquenessSessionTest, EveryMoveOfAUniqueBoardIsAnsweredAsAFreshSolve) {
    const SeriesCase cases[] = {{GridKind::Square, 5, false},
                                {GridKind::Square, 6, true},
                                {GridKind::Hexa, 5, false},
                                {GridKind::Hexa, 5, true}};
    const LevelSolver fresh;
    int answers[2][2] = {{0, 0}, {0, 0}};  // [join][unique]
    for (const SeriesCase& c : cases) {
        for (int series = 0; series < 8; ++series) {
            TestRandom rnd(static_cast<uint64_t>(series * 37 + c.size * 3 + static_cast<int>(c.kind) + 1000));
            Series s = MakeSeries(c.kind, c.size, c.roughen, rnd);
            UniquenessSession session(s.board, static_cast<int>(s.paths.size()));
            for (int step = 0; step < 12; ++step) {
                if (fresh.CheckOnly(s.board, s.paths).verdict == SolveVerdict::Unique) {
                    for (const Touch& t : Touches(s)) {
                        for (bool handOver : {false, true}) {
                            Series after = s;
                            if (!Apply(after, t, handOver)) continue;
                            const int ea = t.aBack ? s.paths[t.a].back() : s.paths[t.a].front();
                            const int eb = t.bBack ? s.paths[t.b].back() : s.paths[t.b].front();
                            SCOPED_TRACE(testing::Message()
                                         << "size " << c.size << " series " << series << " step " << step
                                         << (handOver ? " hand over " : " join ") << ea << " " << eb);
                            const bool want =
                                fresh.CheckOnly(after.board, after.paths).verdict == SolveVerdict::Unique;
                            // Handing over a's end cell ea to b's end eb: eb is the end it joins.
                            const std::optional<bool> got =
                                handOver ? session.UniqueAfterEndMove(after.board, after.paths, eb, ea)
                                         : session.UniqueAfterJoin(s.board, after.board, after.paths, ea, eb);
                            ASSERT_TRUE(got.has_value());
                            ASSERT_EQ(*got, want);
                            ++answers[handOver ? 0 : 1][want ? 1 : 0];
                        }
                    }
                }
                if (!Move(s, rnd)) break;
            }
        }
    }
    // Both moves must have met both answers, or the comparison proves little.
    for (int join = 0; join < 2; ++join) {
        EXPECT_GT(answers[join][0], 20) << "join " << join;
        EXPECT_GT(answers[join][1], 20) << "join " << join;
    }
}

TEST(UniquenessSessionTest, ABoardOfAnotherShapeOrWithMoreColoursIsStillAnsweredRight) {
    TestRandom rnd(5);
    Series s = MakeSeries(GridKind::Square, 6, false, rnd);
    const LevelSolver fresh;
    UniquenessSession session(s.board, static_cast<int>(s.paths.size()));
    ASSERT_STREQ(ToString(session.CheckOnly(s.board, s.paths).verdict),
                 ToString(fresh.CheckOnly(s.board, s.paths).verdict));

    // A wall across a step no intended line uses: the session was built without it.
    Series walled = s;
    bool placed = false;
    for (int cell = 0; cell < walled.board.CellCount() && !placed; ++cell) {
        for (int e = 0; e < walled.board.EdgeCount() && !placed; ++e) {
            if (!walled.board.CanStep(cell, e)) continue;
            const int n = walled.board.Neighbour(cell, e);
            bool used = false;
            for (const auto& p : walled.paths) {
                for (size_t i = 1; i < p.size(); ++i)
                    used = used || (p[i - 1] == cell && p[i] == n) || (p[i - 1] == n && p[i] == cell);
            }
            if (!used) {
                walled.board.SetWallBetween(cell, e, true);
                placed = true;
            }
        }
    }
    ASSERT_TRUE(placed);
    EXPECT_STREQ(ToString(session.CheckOnly(walled.board, walled.paths).verdict),
                 ToString(fresh.CheckOnly(walled.board, walled.paths).verdict));

    // Cut every line in two where it can: more colours than the session's codes hold.
    Series cut = s;
    SolutionPaths pieces;
    for (const auto& p : cut.paths) {
        if (p.size() >= 4) {
            pieces.emplace_back(p.begin(), p.begin() + 2);
            pieces.emplace_back(p.begin() + 2, p.end());
        } else {
            pieces.push_back(p);
        }
    }
    cut.paths = pieces;
    cut.ApplyDots();
    ASSERT_GT(cut.paths.size(), s.paths.size());
    EXPECT_STREQ(ToString(session.CheckOnly(cut.board, cut.paths).verdict),
                 ToString(fresh.CheckOnly(cut.board, cut.paths).verdict));

    // Lines that do not solve the board.
    SolutionPaths wrong = s.paths;
    std::reverse(wrong[0].begin(), wrong[0].end());
    EXPECT_EQ(session.CheckOnly(s.board, wrong).verdict, SolveVerdict::None);
    // And the session still answers its own boards afterwards.
    EXPECT_STREQ(ToString(session.CheckOnly(s.board, s.paths).verdict),
                 ToString(fresh.CheckOnly(s.board, s.paths).verdict));
}

}  // namespace
}  // namespace GameComponents
