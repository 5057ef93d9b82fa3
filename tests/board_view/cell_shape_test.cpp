#include "board_view/cell_shape.h"

#include <gtest/gtest.h>

#include "../level_data/level_builder.h"
#include "board_view/board_layout.h"
#include "line_engine/stroke_walk.h"

namespace GameComponents {
namespace {

using Packs::Vector2;

constexpr float kEps = 1e-4f;

bool Near(Vector2 a, Vector2 b) {
    return Vector2::Distance(a, b) < kEps;
}

// Every edge of every cell must lie exactly on the facing edge of the neighbour the level's
// neighbour rule names across it, so that walls and thin edges of both cells meet.
void ExpectSharedEdges(const LevelData& level) {
    for (const LevelCell& cell : level.cells) {
        const auto edges = CellShape::Edges(cell.cellTypeMap());
        ASSERT_EQ(static_cast<int>(edges.size()), cell.EdgeCount());
        const Vector2 centre = BoardLayout::CellIndexToLocalPosition(cell);
        for (int k = 0; k < cell.EdgeCount(); ++k) {
            const int nearId = cell.NearCellId(k);
            if (nearId < 0) continue;
            const LevelCell& other = *level.FindCell(nearId);
            const Vector2 otherCentre = BoardLayout::CellIndexToLocalPosition(other);
            const CellEdge& mine = edges[static_cast<std::size_t>(k)];
            const CellEdge& theirs =
                edges[static_cast<std::size_t>(LevelCell::OppositeEdge(k, cell.EdgeCount()))];
            EXPECT_TRUE(Near(centre + mine.a, otherCentre + theirs.b) &&
                        Near(centre + mine.b, otherCentre + theirs.a))
                << "cell " << cell.id << " edge " << k << " neighbour " << nearId;
        }
    }
}

TEST(CellShapeTest, SquareNeighboursShareEdges) {
    ExpectSharedEdges(TestLevels::Grid(3, 4, 0));
}

TEST(CellShapeTest, HexNeighboursShareEdges) {
    ExpectSharedEdges(TestLevels::Grid(4, 5, 1));
}

TEST(CellShapeTest, EdgesRunInWallOrder) {
    // Square: the top edge is at y = +0.5, the right one at x = +0.5, and so on.
    const auto square = CellShape::Edges(CellTypeMap::Square);
    ASSERT_EQ(square.size(), 4u);
    EXPECT_NEAR(square[0].a.y, 0.5f, kEps);
    EXPECT_NEAR(square[1].a.x, 0.5f, kEps);
    EXPECT_NEAR(square[2].a.y, -0.5f, kEps);
    EXPECT_NEAR(square[3].a.x, -0.5f, kEps);
    // Hex: edge midpoints turn clockwise from straight up.
    const auto hex = CellShape::Edges(CellTypeMap::Hexa);
    ASSERT_EQ(hex.size(), 6u);
    const Vector2 mid0 = (hex[0].a + hex[0].b) * 0.5f;
    const Vector2 mid1 = (hex[1].a + hex[1].b) * 0.5f;
    const Vector2 mid3 = (hex[3].a + hex[3].b) * 0.5f;
    const Vector2 mid5 = (hex[5].a + hex[5].b) * 0.5f;
    EXPECT_NEAR(mid0.y, 0.433f, kEps);
    EXPECT_GT(mid1.x, 0.0f);
    EXPECT_GT(mid1.y, 0.0f);
    EXPECT_NEAR(mid3.y, -0.433f, kEps);
    EXPECT_LT(mid5.x, 0.0f);
    EXPECT_GT(mid5.y, 0.0f);
    EXPECT_TRUE(CellShape::Edges(static_cast<CellTypeMap>(5)).empty());
}

// The pointer's walk over the board (which cells a stroke crosses) uses the outlines and centres
// the player sees.
TEST(CellShapeTest, TheStrokeWalkUsesTheDrawnOutlinesAndCentres) {
    for (CellTypeMap kind : {CellTypeMap::Square, CellTypeMap::Hexa}) {
        const StrokeWalk walk(kind);
        const auto drawn = CellShape::Corners(kind);
        const auto walked = walk.Corners();
        ASSERT_EQ(walked.size(), drawn.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_TRUE(Near(walked[i], drawn[i])) << i;
        LevelCell cell;
        cell.cellType = static_cast<int>(kind);
        for (int id = 0; id < 12; ++id) {
            cell.SetGridPosition(id, 3, 4);
            EXPECT_TRUE(Near(walk.Centre({cell.colIndex, cell.rowIndex}),
                             BoardLayout::CellIndexToLocalPosition(cell)))
                << id;
        }
    }
}

TEST(CellShapeTest, FillCoversTheCellArea) {
    auto area = [](const MeshData& mesh) {
        float sum = 0;
        for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
            const auto& a = mesh.vertices[mesh.triangles[3 * t]];
            const auto& b = mesh.vertices[mesh.triangles[3 * t + 1]];
            const auto& c = mesh.vertices[mesh.triangles[3 * t + 2]];
            sum += 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        }
        return sum;
    };
    MeshData square;
    CellShape::AddFill(square, CellTypeMap::Square, 1.0f);
    EXPECT_NEAR(area(square), 1.0f, kEps);
    MeshData hex;
    CellShape::AddFill(hex, CellTypeMap::Hexa, 1.0f);
    // A hex column tiles 0.725 wide and 0.866 high per cell.
    EXPECT_NEAR(area(hex), 0.725f * 0.866f, kEps);
    MeshData half;
    CellShape::AddFill(half, CellTypeMap::Square, 0.5f);
    EXPECT_NEAR(area(half), 0.25f, kEps);
}

}  // namespace
}  // namespace GameComponents
