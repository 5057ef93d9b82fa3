/*
 * Describes a cell's outline twice, as corners for the fill and as edges for the border bars, and
 * hands both to ShapeMesh. Corners and Edges spell out the same points separately, so a change to
 * one needs the same change in the other, or fill and border no longer meet.
 */
#include "board_view/cell_shape.h"

#include "board_view/board_layout.h"
#include "board_view/shape_mesh.h"

namespace GameComponents {

using Packs::Vector2;

namespace {
// Half height of a hexagonal cell and the two half widths of its outline (top edge, middle corner):
// adjacent columns are 0.725 apart, so outer + inner half widths add up to that step.
constexpr float kHexHalfHeight = BoardLayout::kHexRowStep * 0.5f;
// With a step of 0.725 the half widths are 0.483 and 0.242. The right corner at 0.483 is then also
// the neighbour's lower left corner, at 0.725 - 0.242.
constexpr float kHexOuterHalfWidth = BoardLayout::kHexColumnStep * 2.0f / 3.0f;
constexpr float kHexInnerHalfWidth = BoardLayout::kHexColumnStep / 3.0f;
}  // namespace

std::vector<Vector2> CellShape::Corners(CellTypeMap kind) {
    switch (kind) {
        case CellTypeMap::Square:
            return {{0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}};
        case CellTypeMap::Hexa:
            return {{kHexOuterHalfWidth, 0.0f},
                    {kHexInnerHalfWidth, kHexHalfHeight},
                    {-kHexInnerHalfWidth, kHexHalfHeight},
                    {-kHexOuterHalfWidth, 0.0f},
                    {-kHexInnerHalfWidth, -kHexHalfHeight},
                    {kHexInnerHalfWidth, -kHexHalfHeight}};
    }
    // Reached only by a value outside the cases above; AddFill then passes on an empty polygon.
    return {};
}

std::vector<CellEdge> CellShape::Edges(CellTypeMap kind) {
    switch (kind) {
        case CellTypeMap::Square:
            return {{{-0.5f, 0.5f}, {0.5f, 0.5f}},
                    {{0.5f, 0.5f}, {0.5f, -0.5f}},
                    {{0.5f, -0.5f}, {-0.5f, -0.5f}},
                    {{-0.5f, -0.5f}, {-0.5f, 0.5f}}};
        case CellTypeMap::Hexa: {
            // Naming each corner once makes adjoining edges end on exactly the same point.
            const Vector2 topLeft{-kHexInnerHalfWidth, kHexHalfHeight};
            const Vector2 topRight{kHexInnerHalfWidth, kHexHalfHeight};
            const Vector2 right{kHexOuterHalfWidth, 0.0f};
            const Vector2 bottomRight{kHexInnerHalfWidth, -kHexHalfHeight};
            const Vector2 bottomLeft{-kHexInnerHalfWidth, -kHexHalfHeight};
            const Vector2 left{-kHexOuterHalfWidth, 0.0f};
            return {{topLeft, topRight},       {topRight, right},  {right, bottomRight},
                    {bottomRight, bottomLeft}, {bottomLeft, left}, {left, topLeft}};
        }
    }
    return {};
}

void CellShape::AddEdge(MeshData& mesh, const CellEdge& edge, float thickness) {
    // At thickness 0.1 a square's top bar runs from -0.55 to 0.55, which fills the notch where two
    // bars meet.
    ShapeMesh::AddSegment(mesh, edge.a, edge.b, thickness, thickness * 0.5f);
}

void CellShape::AddFill(MeshData& mesh, CellTypeMap kind, float scale) {
    std::vector<Vector2> corners = Corners(kind);
    // The corners lie around (0, 0), so scaling keeps the centre: 0.9 brings a square's corners to
    // 0.45.
    for (Vector2& p : corners) p = p * scale;
    ShapeMesh::AddConvexPolygon(mesh, corners);
}

}  // namespace GameComponents
