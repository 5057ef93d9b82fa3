#include "line_engine/stroke_walk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace GameComponents {

using Packs::Vector2;

namespace {

// The layout: square cells 1 apart; hexagonal columns 0.725 apart, rows 0.866, odd columns raised
// 0.433. A hexagon's top edge is a third of the column step wide on each side of its centre, its
// middle corners two thirds, so that neighbouring outlines share their slanted edges.
constexpr float kHexColumnStep = 0.725f;
constexpr float kHexRowStep = 0.866f;
constexpr float kHexOddColumnLift = 0.433f;
constexpr float kHexHalfHeight = kHexRowStep * 0.5f;
constexpr float kHexOuterHalfWidth = kHexColumnStep * 2.0f / 3.0f;
constexpr float kHexInnerHalfWidth = kHexColumnStep / 3.0f;

// How far past a corner the walk looks to see which cell the segment goes on in.
constexpr float kProbeDistance = 1e-3f;

// One edge of an outline as a half plane around the centre: dot(p, normal) <= offset inside.
struct HalfPlane {
    Vector2 normal;  // unit, outwards
    float offset;
};

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Corners counter-clockwise; edge k runs between the two corners given in wall order.
const std::vector<Vector2>& SquareCorners() {
    static const std::vector<Vector2> corners = {{0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}};
    return corners;
}
const std::vector<Vector2>& HexCorners() {
    static const std::vector<Vector2> corners = {{kHexOuterHalfWidth, 0.0f},
                                                 {kHexInnerHalfWidth, kHexHalfHeight},
                                                 {-kHexInnerHalfWidth, kHexHalfHeight},
                                                 {-kHexOuterHalfWidth, 0.0f},
                                                 {-kHexInnerHalfWidth, -kHexHalfHeight},
                                                 {kHexInnerHalfWidth, -kHexHalfHeight}};
    return corners;
}

std::vector<HalfPlane> EdgesFrom(const std::vector<Vector2>& corners,
                                 const std::vector<std::array<int, 2>>& order) {
    std::vector<HalfPlane> edges;
    for (const auto& [a, b] : order) {
        const Vector2 p = corners[static_cast<std::size_t>(a)], q = corners[static_cast<std::size_t>(b)];
        const Vector2 along = q - p;
        Vector2 normal{along.y, -along.x};  // counter-clockwise corners: clockwise turn points out
        normal = normal / normal.Length();
        edges.push_back({normal, Dot(p, normal)});
    }
    return edges;
}

const std::vector<HalfPlane>& SquareEdges() {
    static const std::vector<HalfPlane> edges = EdgesFrom(SquareCorners(), {{1, 2}, {0, 1}, {3, 0}, {2, 3}});
    return edges;
}
const std::vector<HalfPlane>& HexEdges() {
    static const std::vector<HalfPlane> edges =
        EdgesFrom(HexCorners(), {{1, 2}, {0, 1}, {5, 0}, {4, 5}, {3, 4}, {2, 3}});
    return edges;
}

bool IsOdd(int col) {
    return (col & 1) != 0;
}

bool IsNumber(Vector2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

int StrokeWalk::EdgeCount() const {
    return kind_ == CellTypeMap::Hexa ? 6 : 4;
}

std::vector<Vector2> StrokeWalk::Corners() const {
    return kind_ == CellTypeMap::Hexa ? HexCorners() : SquareCorners();
}

Vector2 StrokeWalk::Centre(GridPosition p) const {
    if (kind_ == CellTypeMap::Hexa) {
        const float lift = IsOdd(p.col) ? kHexOddColumnLift : 0.0f;
        return {kHexColumnStep * static_cast<float>(p.col), -kHexRowStep * static_cast<float>(p.row) + lift};
    }
    return {static_cast<float>(p.col), static_cast<float>(-p.row)};
}

GridPosition StrokeWalk::Neighbour(GridPosition p, int edge) const {
    if (kind_ == CellTypeMap::Hexa) {
        // Odd columns sit half a row higher: their side neighbours are in the row above and their own.
        const int up = IsOdd(p.col) ? -1 : 0;
        switch (edge) {
            case 0:
                return {p.col, p.row - 1};
            case 1:
                return {p.col + 1, p.row + up};
            case 2:
                return {p.col + 1, p.row + up + 1};
            case 3:
                return {p.col, p.row + 1};
            case 4:
                return {p.col - 1, p.row + up + 1};
            default:
                return {p.col - 1, p.row + up};
        }
    }
    switch (edge) {
        case 0:
            return {p.col, p.row - 1};
        case 1:
            return {p.col + 1, p.row};
        case 2:
            return {p.col, p.row + 1};
        default:
            return {p.col - 1, p.row};
    }
}

float StrokeWalk::Excess(GridPosition p, Vector2 point) const {
    const Vector2 local = point - Centre(p);
    float excess = -std::numeric_limits<float>::infinity();
    for (const HalfPlane& e : kind_ == CellTypeMap::Hexa ? HexEdges() : SquareEdges())
        excess = std::max(excess, Dot(local, e.normal) - e.offset);
    return excess;
}

GridPosition StrokeWalk::PositionAt(Vector2 point) const {
    if (kind_ != CellTypeMap::Hexa) {
        return {static_cast<int>(std::floor(point.x + 0.5f)), static_cast<int>(std::floor(-point.y + 0.5f))};
    }
    // The point lies in one of the two columns around it, in a row near the rounded one.
    const int left = static_cast<int>(std::floor(point.x / kHexColumnStep));
    GridPosition best{left, 0};
    float bestExcess = std::numeric_limits<float>::infinity();
    for (int col : {left, left + 1}) {
        const float lift = IsOdd(col) ? kHexOddColumnLift : 0.0f;
        const int row = static_cast<int>(std::floor((lift - point.y) / kHexRowStep + 0.5f));
        for (int r : {row - 1, row, row + 1}) {
            const float excess = Excess({col, r}, point);
            if (excess < bestExcess) {
                bestExcess = excess;
                best = {col, r};
            }
        }
    }
    return best;
}

GridPosition StrokeWalk::PickAtCorner(GridPosition current, const std::vector<int>& edges,
                                      GridPosition beyond, Vector2 from, Vector2 direction,
                                      const CanEnter& canEnter) const {
    struct Choice {
        GridPosition position;
        float distance;  // of its centre from the segment's line
        int enterable;   // 2: into it and on into `beyond`; 1: into it; 0: neither
    };
    std::vector<Choice> choices;
    for (int edge : edges) {
        const GridPosition n = Neighbour(current, edge);
        const float distance = std::abs(Cross(direction, Centre(n) - from));
        int enterable = 0;
        if (canEnter && canEnter(current, n)) enterable = canEnter(n, beyond) ? 2 : 1;
        choices.push_back({n, distance, enterable});
    }
    const Choice* best = &choices.front();
    for (const Choice& c : choices) {
        if (c.distance < best->distance - kCornerTolerance) {
            best = &c;
        } else if (std::abs(c.distance - best->distance) <= kCornerTolerance &&
                   c.enterable > best->enterable) {
            best = &c;
        }
    }
    return best->position;
}

std::vector<GridPosition> StrokeWalk::Walk(Vector2 from, Vector2 to, const CanEnter& canEnter) const {
    if (!IsNumber(from) || !IsNumber(to)) return {};
    GridPosition current = PositionAt(from);
    std::vector<GridPosition> out{current};
    const Vector2 delta = to - from;
    const float length = delta.Length();
    if (!(length > kCornerTolerance) || !std::isfinite(length)) return out;
    const Vector2 direction = delta / length;
    const std::vector<HalfPlane>& edges = kind_ == CellTypeMap::Hexa ? HexEdges() : SquareEdges();

    float travelled = 0.0f;
    std::vector<int> tied;
    while (static_cast<int>(out.size()) < kMaxPositions) {
        // Where the segment leaves the current outline: the nearest edge it runs out through.
        const Vector2 start = from - Centre(current);
        std::array<float, 6> exitAt{};
        float firstExit = std::numeric_limits<float>::infinity();
        for (std::size_t k = 0; k < edges.size(); ++k) {
            const float towards = Dot(direction, edges[k].normal);
            exitAt[k] = std::numeric_limits<float>::infinity();
            if (towards <= 1e-6f) continue;
            exitAt[k] = (edges[k].offset - Dot(start, edges[k].normal)) / towards;
            firstExit = std::min(firstExit, exitAt[k]);
        }
        // Rounding may put the exit a hair behind the entry; the walk never goes back.
        const float exit = std::max(firstExit, travelled);
        if (exit >= length - kCornerTolerance) break;

        tied.clear();
        for (std::size_t k = 0; k < edges.size(); ++k)
            if (exitAt[k] <= firstExit + kCornerTolerance) tied.push_back(static_cast<int>(k));
        GridPosition next = Neighbour(current, tied.front());
        if (tied.size() > 1) {
            // A corner: see where the segment goes on, and step there through a shared edge.
            const GridPosition beyond =
                PositionAt(from + direction * std::min(length, exit + kProbeDistance));
            const auto it = std::find_if(tied.begin(), tied.end(),
                                         [&](int k) { return Neighbour(current, k) == beyond; });
            if (it != tied.end()) {
                next = beyond;
            } else if (!(beyond == current)) {
                next = PickAtCorner(current, tied, beyond, from, direction, canEnter);
            }
        }
        out.push_back(next);
        current = next;
        travelled = exit;
    }
    return out;
}

bool StrokeWalk::ClipToBox(Vector2& from, Vector2& to, Vector2 low, Vector2 high) {
    if (!IsNumber(from) || !IsNumber(to)) return false;
    const Vector2 d = to - from;
    float enter = 0.0f, leave = 1.0f;
    auto clip = [&](float p, float q) {
        // p t <= q on the segment's parameter t.
        if (p == 0.0f) return q >= 0.0f;
        const float t = q / p;
        if (p < 0.0f) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
        return enter <= leave;
    };
    if (!clip(-d.x, from.x - low.x) || !clip(d.x, high.x - from.x) || !clip(-d.y, from.y - low.y) ||
        !clip(d.y, high.y - from.y))
        return false;
    const Vector2 start = from;
    from = start + d * enter;
    to = start + d * leave;
    return true;
}

}  // namespace GameComponents
