// The board grid on screen: after the camera fit every grid line shows the same whole number of
// pixels, and walls stand out from the grid by width and brightness, on square and hexagonal boards
// of any size.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "board_scene_fixture.h"
#include "board_view/board_bg_view.h"
#include "board_view/board_mesh.h"
#include "board_view/cell_view_base.h"
#include "engine/draw_context.h"

namespace GameComponents {
namespace {

using Packs::Color;
using Packs::Vector2;

// The walls must read as walls at a glance: several pixels wide, at least three grid lines wide.
constexpr int kMinWallPixels = 5;
constexpr float kWallToGridWidth = 3.0f;

float Luminance(const Color& c) {
    auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

float Contrast(const Color& x, const Color& y) {
    const float a = Luminance(x), b = Luminance(y);
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

// One edge picture as drawn: its window-pixel corners and what the software rasteriser makes of it.
struct DrawnBar {
    bool wall = false;
    bool axisAligned = false;
    int pixelsAcross = 0;  // axis-aligned: pixel centres covered across the bar
    float thickness = 0;   // distance between its long sides, in pixels
    Color color;
    int order = 0;
};

// Pixel centres (i + 0.5) in [lo, hi).
int CoveredPixels(float lo, float hi) {
    return std::max(0, static_cast<int>(std::ceil(hi - 0.5f)) - static_cast<int>(std::ceil(lo - 0.5f)));
}

struct BoardGridPixelsTest : TestBoardView::BoardSceneFixture {
    std::vector<DrawnBar> Bars() {
        std::vector<DrawnBar> out;
        for (IBgCellView* v : views.boardBgView->CellViews()) {
            auto* cell = dynamic_cast<CellViewBase*>(v);
            if (!cell) continue;
            for (std::size_t i = 0; i < cell->edges.size(); ++i) {
                BoardMesh* r = cell->EdgeRenderer(i);
                if (!r) continue;
                Packs::DrawList list;
                list.Reset(540, 960, Color::Black());
                Packs::DrawContext ctx{list, camera->WorldToPixels(), std::nullopt, nullptr};
                r->Emit(ctx, r->GetNode().WorldMatrix());
                EXPECT_EQ(list.Vertices().size(), 4u);
                if (list.Vertices().size() != 4) continue;
                Vector2 p[4];
                for (int k = 0; k < 4; ++k) p[k] = list.Vertices()[static_cast<std::size_t>(k)].position;
                DrawnBar bar;
                bar.wall = cell->IsEdgeBold(i);
                bar.color = r->GetColor();
                bar.order = r->OrderInLayer();
                const Vector2 along = p[1] - p[0];
                const Vector2 across = p[3] - p[0];
                bar.thickness = std::abs(along.x * across.y - along.y * across.x) / along.Length();
                float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
                for (const Vector2& q : p) {
                    minX = std::min(minX, q.x);
                    maxX = std::max(maxX, q.x);
                    minY = std::min(minY, q.y);
                    maxY = std::max(maxY, q.y);
                }
                if (std::abs(along.y) < 0.01f) {
                    bar.axisAligned = true;
                    bar.pixelsAcross = CoveredPixels(minY, maxY);
                } else if (std::abs(along.x) < 0.01f) {
                    bar.axisAligned = true;
                    bar.pixelsAcross = CoveredPixels(minX, maxX);
                }
                out.push_back(bar);
            }
        }
        return out;
    }
};

TEST_F(BoardGridPixelsTest, GridLinesShareOneWidthAndWallsStandOut) {
    struct Case {
        const char* name;
        int size;
        CellTypeMap kind;
    };
    const Case cases[] = {
        {"square 15x15", 15, CellTypeMap::Square},  {"square 8x8", 8, CellTypeMap::Square},
        {"square 11x11", 11, CellTypeMap::Square},  {"hexagonal 15x15", 15, CellTypeMap::Hexa},
        {"hexagonal 11x11", 11, CellTypeMap::Hexa},
    };
    const Color background = catalogue.backgrounds.front().top;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelData level = Level(c.size, c.size, c.kind);
        const std::size_t edges = c.kind == CellTypeMap::Hexa ? 6 : 4;
        // Walls on every edge kind, spread over the board.
        for (std::size_t k = 0; k < level.cells.size(); k += 7) {
            level.cells[k].edgesLock.assign(edges, false);
            level.cells[k].edgesLock[k % edges] = true;
        }
        views.boardBgView->ShowBoardBg(level);
        views.cam->Setup(views.boardBgView->BoardCenter(), views.boardBgView->BoardWorldSize(),
                         c.kind == CellTypeMap::Hexa);

        const std::vector<DrawnBar> bars = Bars();
        std::set<int> gridWidths;
        int walls = 0;
        float gridThickness = 0;
        for (const DrawnBar& b : bars) {
            if (!b.wall) {
                gridThickness = std::max(gridThickness, b.thickness);
                if (b.axisAligned) gridWidths.insert(b.pixelsAcross);
            }
        }
        ASSERT_FALSE(gridWidths.empty());
        EXPECT_EQ(gridWidths.size(), 1u)
            << "grid lines of " << *gridWidths.begin() << " and " << *gridWidths.rbegin() << " pixels";
        EXPECT_GE(*gridWidths.begin(), 1);
        for (const DrawnBar& b : bars) {
            if (!b.wall) continue;
            ++walls;
            const float width = b.axisAligned ? static_cast<float>(b.pixelsAcross) : b.thickness;
            EXPECT_GE(width, kMinWallPixels - 0.01f)
                << (b.axisAligned ? "axis-aligned" : "slanted") << " wall";
            EXPECT_GE(width, kWallToGridWidth * gridThickness - 0.01f);
        }
        EXPECT_GT(walls, 0);

        // Brighter than the grid on the board's background, and drawn over the grid lines of the
        // neighbouring cell, for every border colour on offer.
        for (int border = 0; border < static_cast<int>(catalogue.borderColors.size()); ++border) {
            values->currentBorderColorCellIndex.SetValue(border);
            for (const DrawnBar& b : Bars()) {
                if (!b.wall) continue;
                const Color grid = stores->colorBorderStore.GetColor(border);
                EXPECT_GE(Contrast(b.color, background), 3.0f) << "border colour " << border;
                EXPECT_GE(Contrast(b.color, background), 2.0f * Contrast(grid, background))
                    << "border colour " << border;
                EXPECT_GT(b.order, config.cells.edgeOrder);
                break;
            }
        }
        values->currentBorderColorCellIndex.SetValue(0);
    }
}

// SnapBar on its own: whole pixels on pixel boundaries, the minimum kept, slanted bars widened only.
TEST(BoardMeshPixelBarTest, SnapBar) {
    struct Case {
        Vector2 a, b;  // the bar's ends in pixels (already lengthened)
        float thickness;
        float minPixels;
        float expectLo, expectHi;  // across the bar after snapping (axis-aligned) or thickness
    };
    const Case cases[] = {
        {{10.3f, 20.0f}, {10.3f, 80.0f}, 1.19f, 1, 10, 11},  // vertical 1.19 px -> one pixel
        {{10.9f, 20.0f}, {10.9f, 80.0f}, 1.19f, 1, 10, 11},  // same width wherever it sits
        {{11.6f, 20.0f}, {11.6f, 80.0f}, 1.19f, 1, 11, 12},
        {{5.0f, 40.4f}, {50.0f, 40.4f}, 4.1f, 5, 38, 43},  // horizontal wall held at 5 pixels
        {{5.0f, 40.4f}, {50.0f, 40.4f}, 0.4f, 0, 40, 41},  // never below one pixel
    };
    for (const Case& c : cases) {
        const Vector2 d = (c.b - c.a) / (c.b - c.a).Length();
        const Vector2 o = Vector2{-d.y, d.x} * (c.thickness * 0.5f);
        Vector2 p[4] = {c.a - o, c.b - o, c.b + o, c.a + o};
        BoardMesh::SnapBar(p, o * 2.0f, c.minPixels);
        const bool vertical = std::abs(d.x) < 0.01f;
        float lo = 1e9f, hi = -1e9f;
        for (const Vector2& q : p) {
            const float v = vertical ? q.x : q.y;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            EXPECT_EQ(q.x, std::round(q.x));
            EXPECT_EQ(q.y, std::round(q.y));
        }
        EXPECT_EQ(lo, c.expectLo);
        EXPECT_EQ(hi, c.expectHi);
    }
    // A slanted bar thinner than the minimum is widened about its middle line.
    const Vector2 a{0, 0}, b{30, 40};
    const Vector2 o = Vector2{-0.8f, 0.6f} * 1.0f;  // 2 pixels thick
    Vector2 p[4] = {a - o, b - o, b + o, a + o};
    BoardMesh::SnapBar(p, o * 2.0f, 5);
    EXPECT_NEAR(Vector2::Distance(p[0], p[3]), 5.0f, 1e-4f);
    EXPECT_NEAR(((p[0] + p[3]) * 0.5f).x, 0.0f, 1e-4f);
    EXPECT_NEAR(((p[0] + p[3]) * 0.5f).y, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace GameComponents
