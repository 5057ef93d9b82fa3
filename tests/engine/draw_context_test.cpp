// The soft outline of meshes: a band outside every outer edge, none along shared inner edges.

#include <gtest/gtest.h>

#include "engine/draw_context.h"
#include "engine/mesh.h"

namespace {

TEST(FeatherOutline, OuterEdgesGetAFadingBandInnerEdgesNone) {
    Packs::DrawList list;
    list.Reset(100, 100, Packs::Color::Black());
    Packs::DrawContext context{list, Packs::Affine2{}, std::nullopt};
    // A 10 x 10 square of two triangles sharing the diagonal.
    Packs::Mesh square;
    Packs::MeshBuilder::Rect(square, {50, 50}, {10, 10}, Packs::Color::White());
    context.AddMesh(square, Packs::Affine2{}, Packs::Color::White());
    // 4 corners + 2 clear vertices per outer edge; 2 triangles + 2 per outer edge.
    ASSERT_EQ(list.Vertices().size(), 4u + 8u);
    ASSERT_EQ(list.Indices().size(), 3u * (2 + 8));
    for (std::size_t i = 4; i < list.Vertices().size(); ++i) {
        const Packs::DrawVertex& v = list.Vertices()[i];
        EXPECT_EQ(v.color.a, 0.0f);
        // One pixel outside the square, never inside it.
        const bool outside = v.position.x < 45 || v.position.x > 55 || v.position.y < 45 || v.position.y > 55;
        EXPECT_TRUE(outside) << v.position.x << "," << v.position.y;
        EXPECT_GE(v.position.x, 44 - 1e-4f);
        EXPECT_LE(v.position.x, 56 + 1e-4f);
    }
    // A textured mesh keeps its edges as they are.
    Packs::DrawList textured;
    textured.Reset(100, 100, Packs::Color::Black());
    Packs::DrawContext texturedContext{textured, Packs::Affine2{}, std::nullopt};
    texturedContext.AddMesh(square, Packs::Affine2{}, Packs::Color::White(), "picture.png");
    EXPECT_EQ(textured.Vertices().size(), 4u);
}

}  // namespace
