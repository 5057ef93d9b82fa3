#pragma once
// Shape: what a sprite or an image shows. Procedural shapes are tessellated when the draw list
// is built, with enough segments for their size on screen and a one-pixel soft edge.

#include <string>

namespace Packs {

enum class ShapeKind { Rect, RoundedRect, Circle, Ring, Picture, Hexagon, HexagonRing };

struct Shape {
    ShapeKind kind = ShapeKind::Rect;
    float cornerRadius = 0;      // RoundedRect, in the owner's units
    float ringThickness = 0.1f;  // Ring, in the owner's units
    std::string picture;         // Picture: image file path

    static Shape Rect() { return {}; }
    static Shape RoundedRect(float radius) { return {ShapeKind::RoundedRect, radius, 0, {}}; }
    static Shape Circle() { return {ShapeKind::Circle, 0, 0, {}}; }
    static Shape Ring(float thickness) { return {ShapeKind::Ring, 0, thickness, {}}; }
    static Shape Picture(std::string path) { return {ShapeKind::Picture, 0, 0, std::move(path)}; }
    // A hexagon with corners left and right (flat top and bottom), filling the rect's ellipse.
    static Shape Hexagon() { return {ShapeKind::Hexagon, 0, 0, {}}; }
    static Shape HexagonRing(float thickness) { return {ShapeKind::HexagonRing, 0, thickness, {}}; }
};

}  // namespace Packs
