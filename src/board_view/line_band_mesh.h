#pragma once
// LineBandMesh: the triangle band of one drawn line through a list of points.
//
//  - per pair of consecutive points p, q a straight quad of width w: vertices p + o, p - o, q + o,
//    q - o with o the left normal of (q - p) times w / 2, triangles (n, n+2, n+1), (n+1, n+2, n+3);
//  - per inner point a round joint of radius r: a centre and 21 rim vertices at 18 degree steps
//    (first and last coincide), 20 triangles (n, n+k+1, n+k);
//  - at the first and then the last point a round cap of radius w / 2: a centre and 36 rim vertices
//    at 360/35 degree steps, 35 triangles (c, c+i, c+i+1).
// Segments and joints wind one way, caps the other; the line material draws both faces.
// Every vertex has texture coordinate (0, 0). Fewer than two points give an empty mesh.

#include <vector>

#include "board_view/mesh_data.h"
#include "core/vector2.h"

namespace GameComponents {

class LineBandMesh {
  public:
    static constexpr int kJointRimVertices = 21;
    static constexpr int kCapRimVertices = 36;

    // Appends the band of the points to mesh (which is not cleared) and recomputes its bounds.
    static void Build(const std::vector<Packs::Vector2>& points, float width, float cornerRadius,
                      MeshData& mesh);

    // Vertex and triangle counts of the band of n points.
    static std::size_t VertexCount(std::size_t pointCount);
    static std::size_t TriangleCount(std::size_t pointCount);
};

}  // namespace GameComponents
