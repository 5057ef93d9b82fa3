#pragma once
// MeshData: a triangle mesh in a node's local plane, as plain arrays. The board views build their
// pictures (line bands, cell edges, fills, dots, labels) into these and hand them to the renderer.

#include <cstdint>
#include <vector>

#include "core/color.h"
#include "core/vector2.h"

namespace GameComponents {

struct MeshData {
    std::vector<Packs::Vector3> vertices;
    std::vector<Packs::Vector2> uv;        // texture coordinates, channel 0
    std::vector<std::uint32_t> triangles;  // three vertex indexes per triangle, one submesh
    std::vector<Packs::Color> colors;      // empty, or one per vertex (multiplied by the tint)
    Packs::Vector2 boundsMin;
    Packs::Vector2 boundsMax;

    void Clear() {
        vertices.clear();
        uv.clear();
        triangles.clear();
        colors.clear();
        boundsMin = boundsMax = {};
    }
    bool Empty() const { return triangles.empty(); }
    std::size_t TriangleCount() const { return triangles.size() / 3; }
    void RecalculateBounds() {
        if (vertices.empty()) {
            boundsMin = boundsMax = {};
            return;
        }
        boundsMin = boundsMax = vertices.front().xy();
        for (const auto& v : vertices) {
            if (v.x < boundsMin.x) boundsMin.x = v.x;
            if (v.y < boundsMin.y) boundsMin.y = v.y;
            if (v.x > boundsMax.x) boundsMax.x = v.x;
            if (v.y > boundsMax.y) boundsMax.y = v.y;
        }
    }
};

}  // namespace GameComponents
