#include "board_view/line_fill_view.h"

#include <gtest/gtest.h>

#include "board_scene_fixture.h"
#include "board_view/line_band_mesh.h"

namespace GameComponents {
namespace {

using Packs::Color;
using Packs::Vector2;

struct LineFillViewTest : TestBoardView::BoardSceneFixture {
    ColorLineView* LineOf(int colorIndex) {
        for (ColorLineView* v : views.lineFillView->ActiveLines()) {
            if (v->IdColor() == colorIndex) return v;
        }
        return nullptr;
    }
};

TEST_F(LineFillViewTest, DrawsEveryLineWithOrWithoutBorder) {
    LineMap lines;
    lines.Set(0, {{0, 0}, {1, 0}, {1, -1}});
    lines.Set(2, {{3, 0}});
    views.lineFillView->UpdateView(lines);
    ASSERT_EQ(views.lineFillView->ActiveLines().size(), 2u);
    ColorLineView* red = LineOf(0);
    ASSERT_TRUE(red);
    EXPECT_EQ(red->targetRender()->GetColor(), stores->colorStore.GetColor(0));
    EXPECT_EQ(red->targetRender()->Mesh()->vertices.size(), LineBandMesh::VertexCount(3));
    EXPECT_FALSE(red->targetRenderTop()->GetNode().ActiveSelf());
    EXPECT_EQ(red->targetRender()->OrderInLayer(), config.lines.orderInLayer);
    // A single point still gets a line object, with an empty mesh.
    ASSERT_TRUE(LineOf(2));
    EXPECT_TRUE(LineOf(2)->targetRender()->Mesh()->Empty());

    // Borders on: main band in the theme's border colour at full width, top band in the line colour.
    stores->dotSelectThemeStore.SetupThemeParams("Border");
    views.lineFillView->UpdateView(lines);
    ASSERT_EQ(views.lineFillView->ActiveLines().size(), 2u);  // the objects of the last redraw came back
    red = LineOf(0);
    const DotTheme* bordered = stores->dotSelectThemeStore.FindTheme("Border");
    EXPECT_EQ(red->targetRender()->GetColor(), bordered ? bordered->colorBorder : Color::White());
    ASSERT_TRUE(red->targetRenderTop()->GetNode().ActiveSelf());
    EXPECT_EQ(red->targetRenderTop()->GetColor(), stores->colorStore.GetColor(0));
    EXPECT_EQ(red->targetRenderTop()->OrderInLayer(), config.lines.orderInLayerTop);
    const MeshData& main = *red->targetRender()->Mesh();
    const MeshData& top = *red->targetRenderTop()->Mesh();
    // First band vertex sits half a width above the first point, for both bands.
    EXPECT_NEAR(main.vertices[0].y, config.lines.lineWidthSquare / 2, 1e-5f);
    EXPECT_NEAR(top.vertices[0].y, config.lines.lineWidthSquare * 0.9f / 2, 1e-5f);

    // Hexagonal boards use the hexagonal width.
    values->isHexaPlaying.SetValue(true);
    views.lineFillView->UpdateView(lines);
    EXPECT_NEAR(LineOf(0)->targetRender()->Mesh()->vertices[0].y, config.lines.lineWidthHexa / 2, 1e-5f);

    views.lineFillView->HideAll();
    EXPECT_TRUE(views.lineFillView->ActiveLines().empty());
}

TEST_F(LineFillViewTest, ThemeChangeRedrawsInTheNewColours) {
    LineMap lines;
    lines.Set(1, {{0, 0}, {0, -1}});
    views.lineFillView->UpdateView(lines);
    const Color before = LineOf(1)->targetRender()->GetColor();
    values->CurrentDotsThemeStore.SetValue("Neon");  // the theme loader flips the refresh flag
    const Color after = LineOf(1)->targetRender()->GetColor();
    EXPECT_NE(before, after);
    EXPECT_EQ(after, stores->colorStore.GetColor(1));
    EXPECT_EQ(LineOf(1)->Points(), lines.Find(1) ? *lines.Find(1) : Line{});
}

TEST_F(LineFillViewTest, CompletionSlidesTheLastPieceIntoTheTarget) {
    LineMap lines;
    lines.Set(0, {{0, 0}, {1, 0}});
    views.lineFillView->UpdateView(lines);
    const float T = views.lineFillView->timeAutoCompleteLine;

    views.lineFillView->autoFillLine(5, {2, 0});  // a colour without a line: nothing
    EXPECT_FALSE(views.lineFillView->IsAutoFilling(5));

    views.lineFillView->autoFillLine(0, {2, 0});
    ASSERT_TRUE(views.lineFillView->IsAutoFilling(0));
    EXPECT_EQ(LineOf(0)->Points().back(), Vector2(1, 0));  // starts at the line's end
    Frame(T / 2);
    EXPECT_NEAR(LineOf(0)->Points().back().x, 1.5f, 1e-4f);  // symmetric easing: halfway at half time
    EXPECT_EQ(LineOf(0)->Points().size(), 3u);

    // Restarting stops the first; the new one starts over from the line's end.
    views.lineFillView->autoFillLine(0, {1, -1});
    EXPECT_EQ(LineOf(0)->Points().back(), Vector2(1, 0));
    Frame(T * 0.25f);
    Frame(T * 0.75f);
    EXPECT_FALSE(views.lineFillView->IsAutoFilling(0));
    EXPECT_EQ(LineOf(0)->Points().back(), Vector2(1, -1));

    views.lineFillView->autoFillLine(0, {2, 0});
    views.lineFillView->StopAllAutoFillLineCoroutine();
    EXPECT_FALSE(views.lineFillView->IsAutoFilling(0));
    Frame(T);
    EXPECT_EQ(LineOf(0)->Points().back(), Vector2(1, 0));  // stopped where it began
}

TEST_F(LineFillViewTest, RedrawDuringACompletionKeepsEveryColourOnItsOwnLine) {
    LineMap lines;
    lines.Set(0, {{0, 0}, {1, 0}});
    lines.Set(1, {{0, -2}, {1, -2}});
    views.lineFillView->UpdateView(lines);
    views.lineFillView->autoFillLine(0, {2, 0});
    Frame(views.lineFillView->timeAutoCompleteLine / 4);

    // Another stroke changes the lines: the redraw hands the objects out in the new map order.
    LineMap changed;
    changed.Set(1, {{0, -2}, {1, -2}, {2, -2}});
    changed.Set(0, {{0, 0}, {1, 0}});
    views.lineFillView->UpdateView(changed);
    Frame(views.lineFillView->timeAutoCompleteLine / 4);
    ASSERT_TRUE(LineOf(1));
    EXPECT_EQ(LineOf(1)->Points(), *changed.Find(1));
    ASSERT_TRUE(LineOf(0));
    EXPECT_EQ(LineOf(0)->Points().size(), 3u);  // still sliding into its dot
    EXPECT_EQ(views.lineFillView->ActiveLines().size(), 2u);
    Frame(views.lineFillView->timeAutoCompleteLine);
    EXPECT_EQ(LineOf(0)->Points().back(), Vector2(2, 0));
    EXPECT_EQ(LineOf(1)->Points(), *changed.Find(1));
}

}  // namespace
}  // namespace GameComponents
