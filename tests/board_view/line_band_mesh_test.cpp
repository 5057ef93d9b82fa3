#include "board_view/line_band_mesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace GameComponents {
namespace {

using Packs::Vector2;
using Packs::Vector3;

constexpr float kEps = 1e-5f;

void ExpectAt(const Vector3& v, Vector2 expected) {
    EXPECT_NEAR(v.x, expected.x, kEps) << v;
    EXPECT_NEAR(v.y, expected.y, kEps) << v;
    EXPECT_EQ(v.z, 0.0f);
}

// Signed area of triangle t of the mesh (positive: counter-clockwise).
float SignedArea(const MeshData& mesh, std::size_t t) {
    const Vector3& a = mesh.vertices[mesh.triangles[3 * t]];
    const Vector3& b = mesh.vertices[mesh.triangles[3 * t + 1]];
    const Vector3& c = mesh.vertices[mesh.triangles[3 * t + 2]];
    return 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

// Checks a round fan: centre vertex, then `rim` vertices at `radius` with the given step, starting
// straight up from the centre and turning counter-clockwise.
void ExpectFan(const MeshData& mesh, std::size_t first, Vector2 centre, float radius, int rim,
               double stepDeg) {
    ExpectAt(mesh.vertices[first], centre);
    for (int i = 0; i < rim; ++i) {
        const double t = stepDeg * i * M_PI / 180.0;
        ExpectAt(
            mesh.vertices[first + 1 + i],
            centre + Vector2(static_cast<float>(-std::sin(t)), static_cast<float>(std::cos(t))) * radius);
    }
}

TEST(LineBandMeshTest, TwoPointHorizontalLine) {
    MeshData mesh;
    const float w = 0.4f;
    LineBandMesh::Build({{0, 0}, {1, 0}}, w, 0.3f, mesh);

    ASSERT_EQ(mesh.vertices.size(), 4u + 2 * 37u);
    ASSERT_EQ(mesh.TriangleCount(), 2u + 2 * 35u);
    EXPECT_EQ(mesh.vertices.size(), LineBandMesh::VertexCount(2));
    EXPECT_EQ(mesh.TriangleCount(), LineBandMesh::TriangleCount(2));
    // The band: +-w/2 above and below both points.
    ExpectAt(mesh.vertices[0], {0, w / 2});
    ExpectAt(mesh.vertices[1], {0, -w / 2});
    ExpectAt(mesh.vertices[2], {1, w / 2});
    ExpectAt(mesh.vertices[3], {1, -w / 2});
    const std::vector<std::uint32_t> band(mesh.triangles.begin(), mesh.triangles.begin() + 6);
    EXPECT_EQ(band, (std::vector<std::uint32_t>{0, 2, 1, 1, 2, 3}));
    // No joint: the caps follow at once, first point then last point, radius w/2.
    ExpectFan(mesh, 4, {0, 0}, w / 2, 36, 360.0 / 35);
    ExpectFan(mesh, 4 + 37, {1, 0}, w / 2, 36, 360.0 / 35);
    // First cap triangle (c, c+1, c+2), last (c, c+35, c+36).
    EXPECT_EQ(mesh.triangles[6], 4u);
    EXPECT_EQ(mesh.triangles[7], 5u);
    EXPECT_EQ(mesh.triangles[8], 6u);
    const std::size_t lastCapTri = 2 + 35 - 1;
    EXPECT_EQ(mesh.triangles[3 * lastCapTri + 1], 4u + 35);
    EXPECT_EQ(mesh.triangles[3 * lastCapTri + 2], 4u + 36);
    // Every vertex has uv (0, 0); bounds cover the caps.
    ASSERT_EQ(mesh.uv.size(), mesh.vertices.size());
    for (const Vector2& uv : mesh.uv) EXPECT_EQ(uv, Vector2());
    // (35 rim steps do not land exactly on the horizontal, hence the looser bound.)
    EXPECT_NEAR(mesh.boundsMin.x, -w / 2, 1e-3f);
    EXPECT_NEAR(mesh.boundsMax.x, 1 + w / 2, 1e-3f);
    EXPECT_NEAR(mesh.boundsMax.y, w / 2, kEps);
}

TEST(LineBandMeshTest, ThreePointCornerHasOneJoint) {
    MeshData mesh;
    const float w = 0.5f;
    const float r = 0.2f;
    LineBandMesh::Build({{0, 0}, {1, 0}, {1, -1}}, w, r, mesh);

    ASSERT_EQ(mesh.vertices.size(), 8u + 22u + 74u);
    ASSERT_EQ(mesh.TriangleCount(), 4u + 20u + 70u);
    EXPECT_EQ(mesh.vertices.size(), LineBandMesh::VertexCount(3));
    EXPECT_EQ(mesh.TriangleCount(), LineBandMesh::TriangleCount(3));
    // Second segment goes down: its left normal points to +x.
    ExpectAt(mesh.vertices[4], {1 + w / 2, 0});
    ExpectAt(mesh.vertices[5], {1 - w / 2, 0});
    ExpectAt(mesh.vertices[6], {1 + w / 2, -1});
    ExpectAt(mesh.vertices[7], {1 - w / 2, -1});
    // Joint at the corner, radius r, 18 degree steps, last rim vertex back on the first.
    ExpectFan(mesh, 8, {1, 0}, r, 21, 18.0);
    ExpectAt(mesh.vertices[8 + 21], mesh.vertices[8 + 1].xy());
    EXPECT_EQ(mesh.triangles[12], 8u);
    EXPECT_EQ(mesh.triangles[13], 10u);
    EXPECT_EQ(mesh.triangles[14], 9u);
    // Caps at the first and the last point.
    ExpectFan(mesh, 30, {0, 0}, w / 2, 36, 360.0 / 35);
    ExpectFan(mesh, 67, {1, -1}, w / 2, 36, 360.0 / 35);
    // Bands and joints wind clockwise, caps counter-clockwise.
    for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
        const float area = SignedArea(mesh, t);
        if (t < 4 + 20) {
            EXPECT_LT(area, 0.0f) << "triangle " << t;
        } else {
            EXPECT_GT(area, 0.0f) << "triangle " << t;
        }
    }
    for (std::uint32_t index : mesh.triangles) EXPECT_LT(index, mesh.vertices.size());
}

TEST(LineBandMeshTest, RepeatedPointGivesDegenerateBandWithoutFailing) {
    MeshData mesh;
    LineBandMesh::Build({{2, -3}, {2, -3}}, 0.4f, 0.2f, mesh);
    ASSERT_EQ(mesh.vertices.size(), LineBandMesh::VertexCount(2));
    for (int i = 0; i < 4; ++i) ExpectAt(mesh.vertices[i], {2, -3});
    for (const Vector3& v : mesh.vertices) EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
}

TEST(LineBandMeshTest, FewerThanTwoPointsGiveNothing) {
    MeshData mesh;
    LineBandMesh::Build({}, 0.4f, 0.2f, mesh);
    EXPECT_TRUE(mesh.vertices.empty());
    LineBandMesh::Build({{1, 1}}, 0.4f, 0.2f, mesh);
    EXPECT_TRUE(mesh.vertices.empty());
    EXPECT_TRUE(mesh.Empty());
}

TEST(LineBandMeshTest, AppendsToAnExistingMesh) {
    MeshData mesh;
    LineBandMesh::Build({{0, 0}, {1, 0}}, 0.4f, 0.2f, mesh);
    const std::size_t before = mesh.vertices.size();
    LineBandMesh::Build({{0, -1}, {1, -1}}, 0.4f, 0.2f, mesh);
    ASSERT_EQ(mesh.vertices.size(), 2 * before);
    EXPECT_EQ(mesh.triangles[3 * LineBandMesh::TriangleCount(2)], before);  // indexes shifted
}

}  // namespace
}  // namespace GameComponents
