#include "board_view/hand_picture.h"

namespace GameComponents {
namespace {

// The hand's parts as rounded rectangles (centre, size, corner radius) in units of `size`, with
// the index fingertip at the origin and the hand below and to the right of it.
struct Part {
    Packs::Vector2 centre;
    Packs::Vector2 extent;
    float radius;
};
constexpr Part kParts[] = {
    {{0.0f, -0.28f}, {0.2f, 0.56f}, 0.1f},      // index finger
    {{0.21f, -0.5f}, {0.19f, 0.36f}, 0.09f},    // middle finger
    {{0.39f, -0.54f}, {0.18f, 0.3f}, 0.085f},   // ring finger
    {{0.55f, -0.58f}, {0.16f, 0.24f}, 0.075f},  // little finger
    {{0.27f, -0.8f}, {0.62f, 0.46f}, 0.16f},    // palm
    {{-0.1f, -0.72f}, {0.18f, 0.34f}, 0.09f},   // thumb
    {{0.3f, -1.07f}, {0.46f, 0.2f}, 0.06f},     // wrist
};

void AddParts(Packs::Mesh& mesh, float size, float grow, Packs::Color color) {
    for (const Part& part : kParts) {
        Packs::MeshBuilder::RoundedRect(
            mesh, {part.centre.x * size, part.centre.y * size},
            {(part.extent.x + grow * 2) * size, (part.extent.y + grow * 2) * size},
            (part.radius + grow) * size, 6, color);
    }
}

}  // namespace

Packs::Mesh HandPicture::Build(float size) {
    Packs::Mesh mesh;
    AddParts(mesh, size, 0.035f, Packs::Color::FromHex(0x1A1F2E));
    AddParts(mesh, size, 0.0f, Packs::Color::FromHex(0xFFF7EE));
    // The nail of the index finger.
    Packs::MeshBuilder::RoundedRect(mesh, {0.0f, -0.1f * size}, {0.11f * size, 0.12f * size}, 0.05f * size, 6,
                                    Packs::Color::FromHex(0xF2D9C8));
    return mesh;
}

}  // namespace GameComponents
