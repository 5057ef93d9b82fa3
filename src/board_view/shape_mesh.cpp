/*
 * Appends flat shapes to a mesh as indexed triangles, each shape counting its indexes from the
 * vertices already there, so calls can be chained on one mesh. The shape methods leave texture
 * coordinates and bounds alone, so Finish has to run after the last of them. Discs, rings,
 * segments and rounded quads wind counter-clockwise with y pointing up.
 */
#include "board_view/shape_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace GameComponents {

using Packs::Vector2;

namespace {
Vector2 Polar(float angle) {
    return {std::cos(angle), std::sin(angle)};
}
}  // namespace

void ShapeMesh::AddDisc(MeshData& mesh, Vector2 centre, float radius, int segments) {
    // Fewer than three rim points would enclose no area.
    segments = std::max(segments, 3);
    const auto c = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.emplace_back(centre, 0.0f);
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) mesh.vertices.emplace_back(centre + Polar(step * i) * radius, 0.0f);
    for (int i = 0; i < segments; ++i) {
        const auto a = c + 1 + static_cast<std::uint32_t>(i);
        // The last triangle wraps to the first rim vertex: with 8 segments, i = 7 joins c + 8 to c
        // + 1.
        const auto b = c + 1 + static_cast<std::uint32_t>((i + 1) % segments);
        mesh.triangles.insert(mesh.triangles.end(), {c, a, b});
    }
}

void ShapeMesh::AddRing(MeshData& mesh, Vector2 centre, float innerRadius, float outerRadius, int segments) {
    segments = std::max(segments, 3);
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        const Vector2 d = Polar(step * i);
        // Inner and outer vertices alternate, so step i owns base + 2i and base + 2i + 1; the
        // index arithmetic below depends on this order.
        mesh.vertices.emplace_back(centre + d * innerRadius, 0.0f);
        mesh.vertices.emplace_back(centre + d * outerRadius, 0.0f);
    }
    for (int i = 0; i < segments; ++i) {
        const auto in0 = base + 2 * static_cast<std::uint32_t>(i);
        const auto in1 = base + 2 * static_cast<std::uint32_t>((i + 1) % segments);
        mesh.triangles.insert(mesh.triangles.end(), {in0, in0 + 1, in1 + 1, in0, in1 + 1, in1});
    }
}

void ShapeMesh::AddSegment(MeshData& mesh, Vector2 a, Vector2 b, float thickness, float extend) {
    const Vector2 delta = b - a;
    const float length = delta.Length();
    // Coinciding ends take the x direction, so the extension still gives a visible shape:
    // thickness 2 and extend 1 make a 2 by 2 square.
    const Vector2 d = length <= 0.00001f ? Vector2{1.0f, 0.0f} : delta / length;
    const Vector2 o = Vector2{-d.y, d.x} * (thickness * 0.5f);
    // Both ends move outwards: from (0, 0) to (4, 0) with extend 1, the segment covers x from -1
    // to 5.
    const Vector2 p = a - d * extend;
    const Vector2 q = b + d * extend;
    const auto v = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.emplace_back(p - o, 0.0f);
    mesh.vertices.emplace_back(q - o, 0.0f);
    mesh.vertices.emplace_back(q + o, 0.0f);
    mesh.vertices.emplace_back(p + o, 0.0f);
    mesh.triangles.insert(mesh.triangles.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
}

void ShapeMesh::AddConvexPolygon(MeshData& mesh, const std::vector<Vector2>& corners) {
    if (corners.size() < 3) return;
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vector2& p : corners) mesh.vertices.emplace_back(p, 0.0f);
    // A fan from the first corner, n - 2 triangles for n corners. It fits convex outlines only,
    // where every diagonal from that corner stays inside, and the winding follows the order of the
    // corners.
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
        mesh.triangles.insert(mesh.triangles.end(), {base, base + i, base + i + 1});
    }
}

void ShapeMesh::AddRoundedQuad(MeshData& mesh, Vector2 centre, Vector2 size, float radius,
                               int cornerSegments) {
    // Limited to half the shorter side so that opposite arcs cannot overlap: a 4 by 2 quad asked
    // for radius 3 gets 1. The sizes must not be negative, since clamp needs an upper bound of at
    // least 0.
    radius = std::clamp(radius, 0.0f, std::min(size.x, size.y) * 0.5f);
    cornerSegments = std::max(cornerSegments, 1);
    const Vector2 half = size * 0.5f;
    const Vector2 inner{half.x - radius, half.y - radius};
    // Listed in the order of the quadrants, because the corner number also sets the start angle of
    // its arc.
    const Vector2 cornerCentres[4] = {
        {inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};
    std::vector<Vector2> outline;
    const float quarter = std::numbers::pi_v<float> * 0.5f;
    for (int corner = 0; corner < 4; ++corner) {
        // Both arc ends are included, and joining one arc's end to the next one's start forms the
        // straight sides. Four segments give 4 * 5 = 20 points and 18 triangles.
        for (int i = 0; i <= cornerSegments; ++i) {
            // Corner 1 at i = 2 of 4 gives 1.5 quarter turns, or 135 degrees, the middle of the
            // upper left arc.
            const float angle =
                quarter * (static_cast<float>(corner) + static_cast<float>(i) / cornerSegments);
            outline.push_back(centre + cornerCentres[corner] + Polar(angle) * radius);
        }
    }
    AddConvexPolygon(mesh, outline);
}

void ShapeMesh::Finish(MeshData& mesh) {
    // Overwrites the coordinates of the whole mesh, including any set before.
    mesh.uv.assign(mesh.vertices.size(), Vector2{});
    mesh.RecalculateBounds();
}

}  // namespace GameComponents
