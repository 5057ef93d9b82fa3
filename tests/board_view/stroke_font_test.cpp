/*
 * Checks which characters the stroke font can draw and that a label's mesh is centred on the
 * origin at the requested height.
 */
#include "board_view/stroke_font.h"

#include <gtest/gtest.h>

#include <string>

namespace GameComponents {
namespace {

TEST(StrokeFontTest, EveryLabelCharacterHasAGlyphInsideTheDesignBox) {
    for (char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
        const auto& strokes = StrokeFont::Glyph(c);
        ASSERT_FALSE(strokes.empty()) << c;
        for (const auto& stroke : strokes) {
            EXPECT_GE(stroke.size(), 2u) << c;
            for (const auto& p : stroke) {
                EXPECT_TRUE(p.x >= 0 && p.x <= 4 && p.y >= 0 && p.y <= 6) << c << " " << p;
            }
        }
    }
    // Comparing addresses shows that both cases share one glyph, not two equal copies.
    EXPECT_EQ(&StrokeFont::Glyph('a'), &StrokeFont::Glyph('A'));
    EXPECT_TRUE(StrokeFont::Glyph('?').empty());
    // Where char is signed this value is negative, so the lookup must cope with it before using it
    // as an index.
    EXPECT_TRUE(StrokeFont::Glyph(static_cast<char>(0xC3)).empty());
}

TEST(StrokeFontTest, LabelIsCentredAndSized) {
    MeshData mesh;
    StrokeFont::AddText(mesh, "80", 1.0f, 0.1f);  // both glyphs span their whole box
    ASSERT_FALSE(mesh.Empty());
    // Half a stroke width beyond the glyph box on every side.
    const float halfWidth = StrokeFont::TextWidth("80", 1.0f) * 0.5f;
    // A height of 1 reaches 0.5 from the centre, and half of the 0.1 stroke adds 0.05.
    EXPECT_NEAR(mesh.boundsMin.y, -0.55f, 0.01f);
    EXPECT_NEAR(mesh.boundsMax.y, 0.55f, 0.01f);
    EXPECT_NEAR(mesh.boundsMin.x, -halfWidth - 0.05f, 0.02f);
    EXPECT_NEAR(mesh.boundsMax.x, halfWidth + 0.05f, 0.02f);
    MeshData gap;
    StrokeFont::AddText(gap, "?", 1.0f, 0.1f);
    EXPECT_TRUE(gap.Empty());
}

}  // namespace
}  // namespace GameComponents
