#include "level_gen/level_generator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>
#include <utility>

#include "level_gen/difficulty_rater.h"
#include "level_gen/frontier_solver.h"
#include "level_gen/split_mix_random.h"
#include "level_gen/uniqueness_session.h"

namespace GameComponents {

namespace {

using Edge = std::pair<int, int>;  // cell ids, smaller first

Edge MakeEdge(int a, int b) {
    return a < b ? Edge{a, b} : Edge{b, a};
}

std::set<Edge> StepsOf(const SolutionPaths& paths) {
    std::set<Edge> steps;
    for (const auto& p : paths) {
        for (size_t i = 1; i < p.size(); ++i) steps.insert(MakeEdge(p[i - 1], p[i]));
    }
    return steps;
}

// A redraw of a few cells is a small board: its sweep takes far fewer states than this.
constexpr int64_t kLocalStates = 20000;
// The joins' solver's budget per question: most take it tens of conflicts; the hard ones go on to a
// fresh solver. It stays far below the fresh solver's budget (400 times at the default).
constexpr int64_t kSessionConflicts = 1000;
constexpr int64_t kSessionShare = 100;  // at most this fraction of the fresh solver's budget

class Attempt {
  public:
    Attempt(const GeneratorOptions& options, SplitMixRandom& rnd, const LevelSolver& solver,
            const std::atomic<bool>* cancel)
        : o_(options),
          rnd_(rnd),
          solver_(solver),
          cancel_(cancel),
          board_(options.kind, options.cols, options.rows) {}

    std::optional<GeneratedLevel> Run() {
        if (!PlaceHoles()) return std::nullopt;
        if (!CoverWithLines()) return std::nullopt;
        wallsLeft_ = o_.walls;
        if (!MakeUnique()) return std::nullopt;
        // Cutting a line of a unique level keeps it unique: any solution of the cut level joins
        // into one of the uncut level. So a level with too few colours is cut up.
        while (static_cast<int>(paths_.size()) < o_.minColors) {
            if (!Split({})) return std::nullopt;
        }
        const int target = o_.minColors;
        JoinLines(target);
        if (static_cast<int>(paths_.size()) > o_.maxColors) return std::nullopt;
        PlaceRemainingWalls();
        return Finish();
    }

  private:
    std::vector<int> OpenNeighbours(int cell) const {
        std::vector<int> out;
        for (int e = 0; e < board_.EdgeCount(); ++e) {
            if (board_.CanStep(cell, e)) out.push_back(board_.Neighbour(cell, e));
        }
        return out;
    }

    bool Connected() const {
        int first = -1;
        for (int c = 0; c < board_.CellCount() && first < 0; ++c) {
            if (board_.IsOpen(c)) first = c;
        }
        if (first < 0) return false;
        std::vector<char> seen(static_cast<size_t>(board_.CellCount()), 0);
        std::vector<int> stack = {first};
        seen[first] = 1;
        int count = 0;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            ++count;
            for (int n : OpenNeighbours(at)) {
                if (!seen[n]) {
                    seen[n] = 1;
                    stack.push_back(n);
                }
            }
        }
        return count == board_.OpenCellCount();
    }

    bool PlaceHoles() {
        for (int h = 0; h < o_.holes; ++h) {
            bool placed = false;
            for (int tries = 0; tries < 50 && !placed; ++tries) {
                const int cell = rnd_.Below(board_.CellCount());
                if (!board_.IsOpen(cell)) continue;
                board_.SetLocked(cell, true);
                if (Connected()) {
                    placed = true;
                } else {
                    board_.SetLocked(cell, false);
                }
            }
            if (!placed) return false;
        }
        return true;
    }

    // A random Hamiltonian path of the cells allowed by `free`, grown and shuffled by back-bite
    // moves; it may stop short of covering them all.
    std::vector<int> BackBite(std::vector<char>& free, int freeCount) {
        std::vector<int> candidates;
        for (int c = 0; c < board_.CellCount(); ++c) {
            if (free[c]) candidates.push_back(c);
        }
        std::vector<int> path = {candidates[rnd_.Below(static_cast<int>(candidates.size()))]};
        std::vector<int> pos(static_cast<size_t>(board_.CellCount()), -1);
        pos[path[0]] = 0;
        const long maxSteps = 300L * freeCount + 2000;
        long extra = 4L * freeCount;
        for (long step = 0; step < maxSteps; ++step) {
            if (static_cast<int>(path.size()) == freeCount && --extra <= 0) break;
            if (rnd_.Below(2) == 0) {
                std::reverse(path.begin(), path.end());
                for (size_t i = 0; i < path.size(); ++i) pos[path[i]] = static_cast<int>(i);
            }
            const int end = path.back();
            std::vector<int> options;
            for (int n : OpenNeighbours(end)) {
                if (free[n] || pos[n] >= 0) options.push_back(n);
            }
            if (options.empty()) continue;
            const int u = options[rnd_.Below(static_cast<int>(options.size()))];
            // On hexagonal boards a sharp turn (a cell whose two line neighbours touch) lets another
            // solution skip the cell, so moves that make one are mostly refused.
            if (board_.Kind() == GridKind::Hexa && MakesSharpTurn(path, pos, u) && rnd_.Below(64) != 0)
                continue;
            if (pos[u] < 0) {
                pos[u] = static_cast<int>(path.size());
                path.push_back(u);
                continue;
            }
            const int i = pos[u];
            if (i == static_cast<int>(path.size()) - 2) continue;
            std::reverse(path.begin() + i + 1, path.end());
            for (size_t j = static_cast<size_t>(i) + 1; j < path.size(); ++j)
                pos[path[j]] = static_cast<int>(j);
        }
        for (int c : path) free[c] = 0;
        return path;
    }

    bool Touch(int a, int b) const { return board_.EdgeTowards(a, b) != GridBoard::kNone; }

    // Whether the back-bite move from the path's back to `u` creates a sharp turn.
    bool MakesSharpTurn(const std::vector<int>& path, const std::vector<int>& pos, int u) const {
        const size_t n = path.size();
        const int end = path[n - 1];
        if (pos[u] < 0) return n >= 2 && Touch(path[n - 2], u);
        const int i = pos[u];
        if (i >= 1 && Touch(path[i - 1], end)) return true;
        return n >= 2 && Touch(u, path[n - 2]);
    }

    bool CoverWithLines() {
        std::vector<char> free(static_cast<size_t>(board_.CellCount()), 0);
        int freeCount = 0;
        for (int c = 0; c < board_.CellCount(); ++c) {
            if (board_.IsOpen(c)) {
                free[c] = 1;
                ++freeCount;
            }
        }
        const int open = freeCount;
        const int startColors = std::max(1, o_.minColors);
        const int average = std::max(o_.minLineCells, open / startColors);
        while (freeCount > 0) {
            std::vector<int> path = BackBite(free, freeCount);
            freeCount -= static_cast<int>(path.size());
            if (static_cast<int>(path.size()) < o_.minLineCells) return false;
            // Cut into pieces around the average length.
            size_t at = 0;
            while (at < path.size()) {
                const int hi = std::max(o_.minLineCells, 2 * average - o_.minLineCells);
                size_t len = static_cast<size_t>(rnd_.Between(o_.minLineCells, hi));
                if (path.size() - at - std::min(len, path.size() - at) <
                    static_cast<size_t>(o_.minLineCells)) {
                    len = path.size() - at;
                }
                paths_.emplace_back(path.begin() + static_cast<long>(at),
                                    path.begin() + static_cast<long>(at + len));
                at += len;
            }
        }
        ApplyDots();
        return true;
    }

    void ApplyDots() {
        for (int c = 0; c < board_.CellCount(); ++c) board_.ClearDot(c);
        for (size_t k = 0; k < paths_.size(); ++k) {
            board_.SetDot(paths_[k].front(), static_cast<int>(k), GridBoard::kDotStart);
            board_.SetDot(paths_[k].back(), static_cast<int>(k), GridBoard::kDotEnd);
        }
    }

    bool MakeUnique() {
        while (true) {
            if (Cancelled()) return false;
            SolveResult r;
            if (o_.redraws == Redraws::All) {
                if (auto other = LocalAlternative()) {
                    r.verdict = SolveVerdict::Multiple;
                    r.solutions.push_back(std::move(*other));
                }
            }
            if (r.solutions.empty()) r = solver_.CheckOnly(board_, paths_);
            if (r.verdict == SolveVerdict::Unique) return true;
            if (r.verdict != SolveVerdict::Multiple) return false;
            const std::set<Edge> other = StepsOf(r.solutions[0]);
            const std::set<Edge> mine = StepsOf(paths_);
            if (wallsLeft_ > 0) {
                std::vector<Edge> options;
                for (const Edge& e : other) {
                    if (!mine.count(e)) options.push_back(e);
                }
                if (!options.empty()) {
                    const Edge e = options[rnd_.Below(static_cast<int>(options.size()))];
                    board_.SetWallBetween(e.first, board_.EdgeTowards(e.first, e.second), true);
                    --wallsLeft_;
                    continue;
                }
            }
            if (static_cast<int>(paths_.size()) >= 3 * o_.maxColors) return false;
            if (!Split(other)) return false;
        }
    }

    // Cuts one line in two, preferring a step the other solution does not use.
    bool Split(const std::set<Edge>& other) {
        std::vector<std::pair<int, int>> preferred, fallback;  // (line, index of the step's first cell)
        const int minLen = o_.minLineCells;
        for (size_t k = 0; k < paths_.size(); ++k) {
            const auto& p = paths_[k];
            for (int j = minLen - 1; j + minLen < static_cast<int>(p.size()); ++j) {
                const Edge e = MakeEdge(p[j], p[j + 1]);
                (other.count(e) ? fallback : preferred).emplace_back(static_cast<int>(k), j);
            }
        }
        const auto& pool = preferred.empty() ? fallback : preferred;
        if (pool.empty()) return false;
        const auto [k, j] = pool[rnd_.Below(static_cast<int>(pool.size()))];
        std::vector<int> tail(paths_[k].begin() + j + 1, paths_[k].end());
        paths_[k].resize(static_cast<size_t>(j) + 1);
        paths_.push_back(std::move(tail));
        ApplyDots();
        return true;
    }

    // The move a trial makes, which lets the joins' solver ask a narrower question (see
    // UniquenessSession::UniqueAfterJoin and UniqueAfterEndMove): a join of the ends `a` and `b`, or
    // the end cell `b` of one line handed to the end `a` of another.
    struct Change {
        bool join = false;
        int a = -1;
        int b = -1;
    };

    // Replaces the intended lines by `trial` when the level stays unique with them. The change is
    // made around `focus`; most changes that spoil uniqueness open another way to draw the lines
    // right there, which a look at the cells around it finds far sooner than a solve of the board.
    bool Accept(SolutionPaths trial, int focus, const Change& change) {
        if (Cancelled()) return false;
        SolutionPaths saved = std::move(paths_);
        const GridBoard before = board_;
        paths_ = std::move(trial);
        ApplyDots();
        if (!(o_.redraws != Redraws::None && RedrawnNear(focus)) && StaysUnique(before, change)) return true;
        paths_ = std::move(saved);
        ApplyDots();
        return false;
    }

    // Whether the intended lines are the only solution after `change` of the unique board `before`.
    // While lines are joined the cells and walls stay, so one solver answers the whole series and
    // keeps what it learned, each question with a small budget of its own. Its answers are exact,
    // but the levels have always been made with a fresh solver under the generator's conflict budget,
    // which refuses a join when it runs out. Another solution is a refusal either way, and a proof
    // the session finds within its small budget is one a fresh solver finds well within the large
    // one (in our measurements the session never took fewer than a fortieth of a fresh solver's
    // conflicts). A question the session does not settle goes to a fresh solver, whose budget
    // decides as it always did. So the levels stay the same. The session first asks the narrower
    // question that the move allows (the board before it being unique): just as exact, mostly
    // answered sooner.
    bool StaysUnique(const GridBoard& before, const Change& change) {
        if (o_.redraws == Redraws::None)
            return solver_.CheckOnly(board_, paths_).verdict == SolveVerdict::Unique;
        if (!session_) {
            const int64_t budget = o_.conflictLimit < 0
                                       ? kSessionConflicts
                                       : std::min(kSessionConflicts, o_.conflictLimit / kSessionShare);
            // Colour codes for the board before the first join too, which its narrower question asks about.
            session_.emplace(board_, std::max(static_cast<int>(paths_.size()), before.ColorCount()), budget);
        }
        const std::optional<bool> unique =
            change.join ? session_->UniqueAfterJoin(before, board_, paths_, change.a, change.b)
                        : session_->UniqueAfterEndMove(board_, paths_, change.a, change.b);
        if (unique) return *unique;
        const SolveResult r = session_->CheckOnly(board_, paths_);
        if (r.verdict != SolveVerdict::Unknown) return r.verdict == SolveVerdict::Unique;
        return solver_.CheckOnly(board_, paths_).verdict == SolveVerdict::Unique;
    }

    // Whether the intended lines can be drawn differently inside a small square of cells around
    // `focus`.
    bool RedrawnNear(int focus) const {
        const int row = board_.Row(focus);
        const int col = board_.Col(focus);
        for (const auto& [top, left, side] :
             {std::tuple{row - 1, col - 1, 4}, std::tuple{row - 2, col - 2, 4},
              std::tuple{row - 2, col - 2, 5}, std::tuple{row - 3, col - 3, 7}}) {
            if (LocalRedraw(std::max(0, top), std::max(0, left), side)) return true;
        }
        return false;
    }

    // A second solution found by redrawing the lines inside one small square of the board, the
    // squares taken in reading order, overlapping.
    std::optional<SolutionPaths> LocalAlternative() const {
        constexpr int kSide = 5;
        for (int top = 0; top < board_.Rows(); top += kSide - 2) {
            for (int left = 0; left < board_.Cols(); left += kSide - 2) {
                if (auto other = LocalRedraw(top, left, kSide)) return other;
            }
        }
        return std::nullopt;
    }

    // The intended lines redrawn inside the square of cells [top, top + side) x [left, left + side),
    // every piece of line that crosses the square's edge still joined to the same two cells of it;
    // nullopt when they cannot be drawn differently there. Such a redraw is a second solution of
    // the whole board.
    std::optional<SolutionPaths> LocalRedraw(int top, int left, int side) const {
        const int bottom = std::min(board_.Rows(), top + side);
        const int right = std::min(board_.Cols(), left + side);
        auto inside = [&](int cell) {
            const int r = board_.Row(cell);
            const int c = board_.Col(cell);
            return r >= top && r < bottom && c >= left && c < right;
        };
        GridBoard local = board_;
        for (int cell = 0; cell < local.CellCount(); ++cell) {
            local.ClearDot(cell);
            if (!inside(cell)) local.SetLocked(cell, true);
        }
        struct Piece {
            size_t line;
            size_t from;
            size_t to;
        };
        std::vector<Piece> pieces;
        for (size_t k = 0; k < paths_.size(); ++k) {
            const auto& path = paths_[k];
            for (size_t i = 0; i < path.size();) {
                if (!inside(path[i])) {
                    ++i;
                    continue;
                }
                size_t j = i;
                while (j + 1 < path.size() && inside(path[j + 1])) ++j;
                if (j == i) {
                    local.SetLocked(path[i], true);  // a piece of one cell cannot be redrawn
                } else {
                    local.SetDot(path[i], static_cast<int>(pieces.size()), GridBoard::kDotStart);
                    local.SetDot(path[j], static_cast<int>(pieces.size()), GridBoard::kDotEnd);
                    pieces.push_back({k, i, j});
                }
                i = j + 1;
            }
        }
        if (pieces.empty()) return std::nullopt;
        const SolveResult r = FrontierSolver(kLocalStates).Solve(local, 2);
        if (r.verdict != SolveVerdict::Multiple) return std::nullopt;
        for (const SolutionPaths& redraw : r.solutions) {
            SolutionPaths whole = paths_;
            bool differs = false;
            // From the last piece back, so that the earlier pieces' places in their lines hold.
            for (size_t p = pieces.size(); p-- > 0;) {
                auto& line = whole[pieces[p].line];
                const auto from = line.begin() + static_cast<long>(pieces[p].from);
                const auto to = line.begin() + static_cast<long>(pieces[p].to) + 1;
                differs = differs || !std::equal(from, to, redraw[p].begin(), redraw[p].end());
                line.erase(from, to);
                line.insert(line.begin() + static_cast<long>(pieces[p].from), redraw[p].begin(),
                            redraw[p].end());
            }
            if (differs) return whole;
        }
        return std::nullopt;
    }

    // An end cell of line `a` and an end cell of line `b` that are open neighbours.
    struct EndPair {
        int a;
        bool aBack;
        int b;
        bool bBack;
    };

    std::vector<EndPair> TouchingEnds(bool ordered) const {
        std::vector<EndPair> out;
        for (size_t a = 0; a < paths_.size(); ++a) {
            for (size_t b = ordered ? 0 : a + 1; b < paths_.size(); ++b) {
                if (a == b) continue;
                for (bool aBack : {false, true}) {
                    for (bool bBack : {false, true}) {
                        const int ea = aBack ? paths_[a].back() : paths_[a].front();
                        const int eb = bBack ? paths_[b].back() : paths_[b].front();
                        if (board_.CanStepTo(ea, eb)) {
                            out.push_back({static_cast<int>(a), aBack, static_cast<int>(b), bBack});
                        }
                    }
                }
            }
        }
        return out;
    }

    // Joins two lines whose ends touch into one.
    bool TryJoin() {
        std::vector<EndPair> joins = TouchingEnds(false);
        rnd_.Shuffle(joins);
        for (const EndPair& j : joins) {
            SolutionPaths trial = paths_;
            std::vector<int> first = trial[j.a];
            std::vector<int> second = trial[j.b];
            if (!j.aBack) std::reverse(first.begin(), first.end());
            if (j.bBack) std::reverse(second.begin(), second.end());
            first.insert(first.end(), second.begin(), second.end());
            const int junction = j.aBack ? paths_[j.a].back() : paths_[j.a].front();
            const int other = j.bBack ? paths_[j.b].back() : paths_[j.b].front();
            trial[j.a] = std::move(first);
            trial.erase(trial.begin() + j.b);
            if (Accept(std::move(trial), junction, {true, junction, other})) return true;
        }
        return false;
    }

    // Hands the end cell of one line to the touching end of another, which moves both dots and
    // opens new joins.
    bool TryShift(int tries) {
        std::vector<EndPair> shifts = TouchingEnds(true);
        rnd_.Shuffle(shifts);
        for (const EndPair& m : shifts) {
            if (tries-- <= 0) break;
            if (static_cast<int>(paths_[m.a].size()) <= o_.minLineCells) continue;
            SolutionPaths trial = paths_;
            std::vector<int>& from = trial[m.a];
            std::vector<int>& to = trial[m.b];
            const int cell = m.aBack ? from.back() : from.front();
            const int end = m.bBack ? to.back() : to.front();
            if (m.aBack) {
                from.pop_back();
            } else {
                from.erase(from.begin());
            }
            if (m.bBack) {
                to.push_back(cell);
            } else {
                to.insert(to.begin(), cell);
            }
            if (Accept(std::move(trial), cell, {false, end, cell})) return true;
        }
        return false;
    }

    // Joins lines down to `target` colours; when no join keeps the level unique, moves line ends
    // around (a bounded number of times) and tries again.
    void JoinLines(int target) {
        int shifts = o_.shiftBudget;
        while (static_cast<int>(paths_.size()) > target) {
            if (TryJoin()) continue;
            if (shifts <= 0 || !TryShift(8)) return;
            --shifts;
        }
    }

    void PlaceRemainingWalls() {
        if (wallsLeft_ <= 0) return;
        const std::set<Edge> mine = StepsOf(paths_);
        std::vector<Edge> options;
        for (int c = 0; c < board_.CellCount(); ++c) {
            for (int e = 0; e < board_.EdgeCount(); ++e) {
                const int n = board_.Neighbour(c, e);
                if (n > c && board_.CanStep(c, e) && !mine.count(MakeEdge(c, n))) options.push_back({c, n});
            }
        }
        rnd_.Shuffle(options);
        for (size_t i = 0; i < options.size() && wallsLeft_ > 0; ++i, --wallsLeft_) {
            board_.SetWallBetween(options[i].first, board_.EdgeTowards(options[i].first, options[i].second),
                                  true);
        }
    }

    std::optional<GeneratedLevel> Finish() {
        // Orient each line from its smaller end cell and number colours by their start cells.
        for (auto& p : paths_) {
            if (p.front() > p.back()) std::reverse(p.begin(), p.end());
        }
        std::sort(paths_.begin(), paths_.end(),
                  [](const auto& a, const auto& b) { return a.front() < b.front(); });
        ApplyDots();
        // Trust only a fresh solve of the finished board.
        const SolveResult r = solver_.Solve(board_, 2);
        if (r.verdict != SolveVerdict::Unique || r.solutions[0] != paths_) return std::nullopt;
        GeneratedLevel level;
        level.board = board_;
        level.paths = paths_;
        level.difficulty = DifficultyRater::Rate(board_).Score();
        return level;
    }

    // Once cancelled the attempt refuses every change and its solves answer "unknown", so it ends
    // without a level.
    bool Cancelled() const { return cancel_ && cancel_->load(std::memory_order_relaxed); }

    const GeneratorOptions& o_;
    SplitMixRandom& rnd_;
    const LevelSolver& solver_;
    const std::atomic<bool>* cancel_;
    GridBoard board_;
    SolutionPaths paths_;
    int wallsLeft_ = 0;
    std::optional<UniquenessSession> session_;  // for the joins, made at the first
};

}  // namespace

LevelGenerator::LevelGenerator(GeneratorOptions options) : options_(options) {
    const int open = options_.cols * options_.rows - options_.holes;
    const double root = std::sqrt(static_cast<double>(std::max(open, 1)));
    if (options_.minLineCells <= 0) options_.minLineCells = open <= 20 ? 2 : 3;
    if (options_.minColors <= 0) options_.minColors = std::max(2, static_cast<int>(std::lround(root * 0.9)));
    if (options_.maxColors <= 0) {
        options_.maxColors = std::min(kMaxColors, static_cast<int>(std::lround(root * 2.2)));
    }
    options_.minColors = std::min(options_.minColors, options_.maxColors);
}

std::optional<GeneratedLevel> LevelGenerator::Generate(uint64_t seed, const std::atomic<bool>* cancel) const {
    SplitMixRandom rnd(seed);
    LevelSolver solver(options_.conflictLimit);
    // The stop flag only ends a solve early; until it is raised the answers are the same.
    if (cancel) solver.SetStop(cancel);
    for (int attempt = 1; attempt <= options_.maxAttempts; ++attempt) {
        if (cancel && cancel->load(std::memory_order_relaxed)) return std::nullopt;
        Attempt a(options_, rnd, solver, cancel);
        if (auto level = a.Run()) {
            if (cancel && cancel->load(std::memory_order_relaxed)) return std::nullopt;
            level->attempts = attempt;
            return level;
        }
    }
    return std::nullopt;
}

std::vector<std::optional<GeneratedLevel>> LevelGenerator::GenerateMany(
    int count, uint64_t seed, int threads, const std::function<void(int)>& progress) const {
    std::vector<std::optional<GeneratedLevel>> made(static_cast<size_t>(std::max(count, 0)));
    std::atomic<int> next{0};
    int done = 0;
    std::mutex mutex;
    auto work = [&] {
        for (int i = next++; i < count; i = next++) {
            made[i] = Generate(SplitMixRandom::Derive(seed, static_cast<uint64_t>(i)));
            std::lock_guard<std::mutex> lock(mutex);
            ++done;
            if (progress) progress(done);
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < std::max(threads, 1); ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    return made;
}

}  // namespace GameComponents
