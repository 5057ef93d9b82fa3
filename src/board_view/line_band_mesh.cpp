/*
 * Builds a line as a set of separate overlapping shapes: all segment quads first, then the inner
 * joints, then the two caps, each with its own vertices. Indexes are based on the mesh's vertex
 * count at the moment of appending, so several bands can share one mesh. The count functions
 * mirror exactly what Build appends and serve to reserve memory up front.
 */
#include "board_view/line_band_mesh.h"

#include <array>
#include <cmath>
#include <numbers>

namespace GameComponents {

using Packs::Vector2;
using Packs::Vector3;

namespace {

// Unit rim directions (-sin t, cos t) for the joint and cap steps, computed once.
template <int N>
struct RimTable {
    std::array<Vector2, N> dir;
    // Step 0 points up, (0, 1), and growing steps turn counter-clockwise: a quarter turn gives
    // (-1, 0).
    explicit RimTable(double stepRadians) {
        for (int i = 0; i < N; ++i) {
            const double t = stepRadians * i;
            dir[i] = {static_cast<float>(-std::sin(t)), static_cast<float>(std::cos(t))};
        }
    }
};

const RimTable<LineBandMesh::kJointRimVertices>& JointRim() {
    // Built on the first call and shared afterwards. Twenty steps of 18 degrees make 360, so the
    // 21st vertex lands on the first and the fan closes without wrapping an index.
    static const RimTable<LineBandMesh::kJointRimVertices> table(18.0 * std::numbers::pi / 180.0);
    return table;
}

const RimTable<LineBandMesh::kCapRimVertices>& CapRim() {
    static const RimTable<LineBandMesh::kCapRimVertices> table(2.0 * std::numbers::pi / 35.0);
    return table;
}

template <int N>
void AddFan(MeshData& mesh, Vector2 centre, float radius, const RimTable<N>& rim, bool reversed) {
    // Must be read before the centre is appended, as it becomes the centre's index.
    const auto c = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.emplace_back(centre, 0.0f);
    for (const Vector2& d : rim.dir) mesh.vertices.emplace_back(centre + d * radius, 0.0f);
    // N rim vertices span N - 1 triangles, so k stops before the last one.
    for (std::uint32_t k = 1; k < static_cast<std::uint32_t>(N); ++k) {
        if (reversed) {
            mesh.triangles.insert(mesh.triangles.end(), {c, c + k + 1, c + k});
        } else {
            mesh.triangles.insert(mesh.triangles.end(), {c, c + k, c + k + 1});
        }
    }
}

}  // namespace

std::size_t LineBandMesh::VertexCount(std::size_t n) {
    // The counts are unsigned, so n - 2 would wrap around below two points.
    if (n < 2) return 0;
    // Three points give 4 * 2 + 22 * 1 + 2 * 37 = 104 vertices.
    return 4 * (n - 1) + (1 + kJointRimVertices) * (n - 2) + 2 * (1 + kCapRimVertices);
}

std::size_t LineBandMesh::TriangleCount(std::size_t n) {
    if (n < 2) return 0;
    // Three points give 2 * 2 + 20 * 1 + 2 * 35 = 94 triangles.
    return 2 * (n - 1) + (kJointRimVertices - 1) * (n - 2) + 2 * (kCapRimVertices - 1);
}

void LineBandMesh::Build(const std::vector<Vector2>& points, float width, float cornerRadius,
                         MeshData& mesh) {
    const std::size_t n = points.size();
    if (n < 2) {
        mesh.RecalculateBounds();
        return;
    }
    mesh.vertices.reserve(mesh.vertices.size() + VertexCount(n));
    mesh.triangles.reserve(mesh.triangles.size() + 3 * TriangleCount(n));
    const float half = width * 0.5f;

    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Vector2 p = points[i];
        const Vector2 q = points[i + 1];
        const Vector2 delta = q - p;
        const float length = delta.Length();
        // Coinciding points have no direction; the zero vector collapses the quad to a point but
        // still adds its four vertices, which keeps VertexCount exact.
        const Vector2 d = length <= 0.00001f ? Vector2{} : delta / length;
        const Vector2 o = Vector2{-d.y, d.x} * half;
        const auto v = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.emplace_back(p + o, 0.0f);
        mesh.vertices.emplace_back(p - o, 0.0f);
        mesh.vertices.emplace_back(q + o, 0.0f);
        mesh.vertices.emplace_back(q - o, 0.0f);
        mesh.triangles.insert(mesh.triangles.end(), {v, v + 2, v + 1, v + 1, v + 2, v + 3});
    }
    for (std::size_t i = 1; i + 1 < n; ++i) AddFan(mesh, points[i], cornerRadius, JointRim(), true);
    AddFan(mesh, points.front(), half, CapRim(), false);
    AddFan(mesh, points.back(), half, CapRim(), false);

    // Resizing fills in only the new vertices, so coordinates already in the mesh stay.
    mesh.uv.resize(mesh.vertices.size(), Vector2{});
    mesh.RecalculateBounds();
}

}  // namespace GameComponents
