#pragma once
// ShapeMesh: the procedural pictures of the board, appended to a MeshData in local units:
// discs (dots), rings (dot borders, pulse rings), thick segments (cell edges, label strokes),
// convex polygons (cell fills) and rounded quads. Triangles wind counter-clockwise.

#include <vector>

#include "board_view/mesh_data.h"
#include "core/vector2.h"

namespace GameComponents {

class ShapeMesh {
  public:
    static void AddDisc(MeshData& mesh, Packs::Vector2 centre, float radius, int segments = 48);
    static void AddRing(MeshData& mesh, Packs::Vector2 centre, float innerRadius, float outerRadius,
                        int segments = 48);
    // A bar of the given thickness from a to b, lengthened by `extend` at both ends.
    static void AddSegment(MeshData& mesh, Packs::Vector2 a, Packs::Vector2 b, float thickness, float extend);
    // A convex polygon given by its corners in counter-clockwise order.
    static void AddConvexPolygon(MeshData& mesh, const std::vector<Packs::Vector2>& corners);
    static void AddRoundedQuad(MeshData& mesh, Packs::Vector2 centre, Packs::Vector2 size, float radius,
                               int cornerSegments = 8);
    // Finishes a mesh built from these shapes: texture coordinates (0, 0) and bounds.
    static void Finish(MeshData& mesh);
};

}  // namespace GameComponents
