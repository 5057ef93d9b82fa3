/*
 * Appends triangles for simple shapes to a mesh that may already hold others. Each builder notes
 * the current vertex count, adds its vertices through Push and offsets its indices by that count.
 * Push also keeps the optional colour and texture arrays either empty or as long as the vertex
 * array.
 */
#include "engine/mesh.h"

#include <algorithm>
#include <cmath>

namespace Packs {

namespace {
constexpr float kTwoPi = 6.28318530717958647692f;

std::uint32_t Push(Mesh& m, Vector2 p, Color c) {
    m.vertices.push_back(p);
    // Colours are stored only once a non-white vertex arrives. The earlier ones are then filled in
    // as white: after four white vertices, a red fifth makes the array four whites and a red.
    if (!m.colors.empty() || c != Color::White()) {
        m.colors.resize(m.vertices.size() - 1, Color::White());
        m.colors.push_back(c);
    }
    if (!m.uvs.empty()) m.uvs.push_back({});
    return static_cast<std::uint32_t>(m.vertices.size() - 1);
}
}  // namespace

int MeshBuilder::SegmentsFor(float pixelRadius) {
    // Aims at edges of about 3.5 pixels: radius 50 gives 90 segments, while radius 5 gives 9,
    // raised to 12, and radius 100 gives 180, cut to 160.
    const int n = static_cast<int>(std::ceil(kTwoPi * std::max(0.0f, pixelRadius) / 3.5f));
    return std::clamp(n, 12, 160);
}

void MeshBuilder::Rect(Mesh& m, Vector2 c, Vector2 s, Color color) {
    const float hx = s.x * 0.5f, hy = s.y * 0.5f;
    const auto a = Push(m, {c.x - hx, c.y - hy}, color);
    const auto b = Push(m, {c.x + hx, c.y - hy}, color);
    const auto d = Push(m, {c.x + hx, c.y + hy}, color);
    const auto e = Push(m, {c.x - hx, c.y + hy}, color);
    // Two triangles share the diagonal from a to d.
    m.indices.insert(m.indices.end(), {a, b, d, a, d, e});
}

void MeshBuilder::RoundedRect(Mesh& m, Vector2 c, Vector2 s, float radius, int cornerSegments, Color color) {
    const float hx = s.x * 0.5f, hy = s.y * 0.5f;
    // The radius cannot exceed half the shorter side: a 10 by 4 rectangle asked for radius 5 gets
    // 2.
    radius = std::clamp(radius, 0.0f, std::min(hx, hy));
    if (radius <= 0.0f) {
        Rect(m, c, s, color);
        return;
    }
    cornerSegments = std::max(1, cornerSegments);
    std::vector<Vector2> outline;
    // Listed in the order of the quarter turns below, starting at the corner with the largest x
    // and y.
    const Vector2 centres[4] = {{c.x + hx - radius, c.y + hy - radius},
                                {c.x - hx + radius, c.y + hy - radius},
                                {c.x - hx + radius, c.y - hy + radius},
                                {c.x + hx - radius, c.y - hy + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends of each arc are included, so joining one arc's last point to the next one's
        // first forms the straight side.
        for (int i = 0; i <= cornerSegments; ++i) {
            const float a =
                (static_cast<float>(corner) + static_cast<float>(i) / cornerSegments) * kTwoPi / 4;
            outline.push_back(
                {centres[corner].x + std::cos(a) * radius, centres[corner].y + std::sin(a) * radius});
        }
    }
    const auto centre = Push(m, c, color);
    const auto first = static_cast<std::uint32_t>(m.vertices.size());
    for (auto p : outline) Push(m, p, color);
    const auto n = static_cast<std::uint32_t>(outline.size());
    // A fan around the centre; the modulo closes it from the last outline point back to the first.
    for (std::uint32_t i = 0; i < n; ++i)
        m.indices.insert(m.indices.end(), {centre, first + i, first + (i + 1) % n});
}

void MeshBuilder::Circle(Mesh& m, Vector2 c, float radius, int segments, Color color) {
    segments = std::max(3, segments);
    const auto centre = Push(m, c, color);
    const auto first = static_cast<std::uint32_t>(m.vertices.size());
    for (int i = 0; i < segments; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        Push(m, {c.x + std::cos(a) * radius, c.y + std::sin(a) * radius}, color);
    }
    const auto n = static_cast<std::uint32_t>(segments);
    for (std::uint32_t i = 0; i < n; ++i)
        m.indices.insert(m.indices.end(), {centre, first + i, first + (i + 1) % n});
}

void MeshBuilder::Ring(Mesh& m, Vector2 c, float outer, float inner, int segments, Color color) {
    segments = std::max(3, segments);
    inner = std::clamp(inner, 0.0f, outer);
    const auto first = static_cast<std::uint32_t>(m.vertices.size());
    // Outer and inner vertices alternate, so pair i sits at first + 2i and first + 2i + 1.
    for (int i = 0; i < segments; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        const Vector2 dir{std::cos(a), std::sin(a)};
        Push(m, c + dir * outer, color);
        Push(m, c + dir * inner, color);
    }
    const auto n = static_cast<std::uint32_t>(segments);
    for (std::uint32_t i = 0; i < n; ++i) {
        const auto o0 = first + 2 * i, i0 = o0 + 1;
        const auto o1 = first + 2 * ((i + 1) % n), i1 = o1 + 1;
        m.indices.insert(m.indices.end(), {o0, o1, i1, o0, i1, i0});
    }
}

void MeshBuilder::ConvexPolygon(Mesh& m, const std::vector<Vector2>& points, Color color) {
    if (points.size() < 3) return;
    const auto first = static_cast<std::uint32_t>(m.vertices.size());
    for (auto p : points) Push(m, p, color);
    // Five points give the triangles (0, 1, 2), (0, 2, 3) and (0, 3, 4).
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i)
        m.indices.insert(m.indices.end(), {first, first + i, first + i + 1});
}

}  // namespace Packs
