#pragma once
// LevelCell: one grid cell of a level, with the grid, neighbour and wall rules of both kinds of board.
//
// Edge order: square cells have 4 edges (0 top, 1 right, 2 bottom, 3 left); hexagonal cells 6
// (0 top, 1 upper right, 2 lower right, 3 bottom, 4 lower left, 5 upper left). Hexagonal boards are
// columns of hexagons in which odd columns sit half a cell higher than even ones.

#include <string>
#include <vector>

namespace GameComponents {

enum class CellTypeMap { Square = 0, Hexa = 1 };
enum class DotType { Normal = 0, Start = 1, End = 2 };

class LevelCell {
  public:
    static constexpr int noneCellId = -1;

    // Keys of a cell object in the level text.
    static constexpr const char* idKey = "id";
    static constexpr const char* cellTypeKey = "cT";
    static constexpr const char* activeDotKey = "aD";
    static constexpr const char* isBridgeKey = "isBr";
    static constexpr const char* layerKey = "ler";
    static constexpr const char* idColor0Key = "iC0";
    static constexpr const char* idColor1Key = "iC1";
    static constexpr const char* isBlackHoleKey = "isBh";
    static constexpr const char* blackHoleIdCellLinkKey = "bHICL";
    static constexpr const char* blackHoleIdColorKey = "bHIC";
    static constexpr const char* edgesLockKey = "ed";
    static constexpr const char* edgeLocksInnerKey = "edI";
    static constexpr const char* isLockedKey = "isL";

    int id = -1;
    int rowIndex = 0;
    int colIndex = 0;
    int cellType = 0;
    int activeDot = 0;
    bool isBridge = false;
    int layer = 0;
    int idColor0 = 0;
    int idColor1 = -1;
    bool isBlackHole = false;
    int blackHoleIdCellLink = -1;
    int blackHoleIdColor = -1;
    std::vector<bool> edgesLock;
    std::vector<int> edgeLocksInner;
    bool isLocked = false;
    int rowLevel = 0;
    int colLevel = 0;

    // Sets id and the level's grid size, and derives rowIndex / colIndex from them
    // (a level with 0 columns puts every cell in row 0 with colIndex = id).
    void SetGridPosition(int cellId, int levelRows, int levelCols);

    // Number of edges of this cell's kind: 4 square, 6 hexagonal, 0 for an unknown kind.
    int EdgeCount() const;

    // Edge index -> neighbour cell id, or -1 off the board; one entry per edge (indexed by edge).
    // Computed on first use; an unknown cell kind has no entries.
    const std::vector<int>& DictNearCellIds() const;
    // Neighbour id across edge k, or -1 (off the board, or k is not an edge of this cell).
    int NearCellId(int edge) const;
    // The edge of this cell that faces cell idCell, or -1 when idCell is not an on-board neighbour.
    int EdgeTowards(int idCell) const;

    // idCell is one of the cell's on-board neighbours; never the cell's own id; walls not considered.
    bool IsNearWithCell(int idCell) const;
    // True when edge k carries a wall that is listed as an inner wall.
    bool isInnerLockedEdge(int indexEdge) const;
    // True when edge k carries a wall.
    bool HasWallOnEdge(int indexEdge) const;

    CellTypeMap cellTypeMap() const { return static_cast<CellTypeMap>(cellType); }
    DotType dotType() const { return static_cast<DotType>(activeDot); }
    bool IsDot() const {
        return activeDot == static_cast<int>(DotType::Start) || activeDot == static_cast<int>(DotType::End);
    }

    // Fewer than 2 wall flags become 4 (square) or 6 (hexagonal) false flags; 2 or more stay.
    void ReNormalize();

    // The opposite of edge k among n edges.
    static int OppositeEdge(int edge, int edgeCount) {
        return edge < edgeCount / 2 ? edge + edgeCount / 2 : edge - edgeCount / 2;
    }

  private:
    mutable std::vector<int> nearCellIds_;
    mutable bool nearCellIdsReady_ = false;
};

// A step from cell a to its neighbour b is allowed by the walls when a has no wall on the edge
// towards b and b has no wall on the opposite edge. False when b is not a neighbour of a.
bool CanStepBetween(const LevelCell& a, const LevelCell& b);

}  // namespace GameComponents
