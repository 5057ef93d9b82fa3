#pragma once
// Mesh: indexed triangles in a node's local space, with optional per-vertex colours (white
// when absent) and texture coordinates. MeshBuilder appends the procedural shapes the game
// draws: rectangles, rounded rectangles, circles, rings and polygons.

#include <cstdint>
#include <vector>

#include "core/color.h"
#include "core/vector2.h"

namespace Packs {

struct Mesh {
    std::vector<Vector2> vertices;
    std::vector<Color> colors;  // empty, or one per vertex
    std::vector<Vector2> uvs;   // empty, or one per vertex
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        colors.clear();
        uvs.clear();
        indices.clear();
    }
    bool Empty() const { return indices.empty(); }
};

struct MeshBuilder {
    // Segments for a circle of `pixelRadius` pixels on screen: enough for a smooth outline.
    static int SegmentsFor(float pixelRadius);

    static void Rect(Mesh& mesh, Vector2 center, Vector2 size, Color color = Color::White());
    static void RoundedRect(Mesh& mesh, Vector2 center, Vector2 size, float radius, int cornerSegments,
                            Color color = Color::White());
    static void Circle(Mesh& mesh, Vector2 center, float radius, int segments, Color color = Color::White());
    static void Ring(Mesh& mesh, Vector2 center, float outerRadius, float innerRadius, int segments,
                     Color color = Color::White());
    // A convex polygon fanned from its first vertex.
    static void ConvexPolygon(Mesh& mesh, const std::vector<Vector2>& points, Color color = Color::White());
};

}  // namespace Packs
