#pragma once
// BoardCellList: the board's unlocked cells in level cell order, each with its board position. The
// board layout fills it (or FromLevel builds it with the layout's cell-centre formulas); the line
// engine and the board controller read it to turn positions into cells.
//
// Look-ups answer exactly what a walk of the list in order would answer (the first matching entry),
// through small indexes kept up to date on every Add, so a pen move does not walk the whole board.
// Entries refer to the LevelCell records they were added with: those must outlive the list.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/vector2.h"
#include "level_data/level_data.h"
#include "line_engine/board_cell.h"

namespace GameComponents {

class BoardCellList {
  public:
    BoardCellList() = default;

    // The unlocked cells of the level, in level order, at their layout centres.
    static BoardCellList FromLevel(const LevelData& level);
    // Centre of a cell: square (c, -r); hexagonal (0.725 c, -0.866 r), raised 0.433 in odd columns.
    static Packs::Vector2 CellCentre(CellTypeMap kind, const LevelCell& cell);

    void Clear();
    void Add(const LevelCell& cell, Packs::Vector2 position);

    std::size_t size() const { return cells_.size(); }
    bool empty() const { return cells_.empty(); }
    const BoardCell& operator[](std::size_t index) const { return cells_[index]; }
    std::vector<BoardCell>::const_iterator begin() const { return cells_.begin(); }
    std::vector<BoardCell>::const_iterator end() const { return cells_.end(); }

    // First entry whose centre lies within 0.02 of the position and whose cell is not locked.
    const BoardCell* FindByPosition(Packs::Vector2 position) const;
    // First entry whose cell has this id.
    const BoardCell* FindById(int cellId) const;
    // First entry whose cell has idColor0 == colorIndex and the given dot type.
    const BoardCell* FindDot(int colorIndex, DotType dotType) const;
    // Indexes of the entries whose cell carries a dot, in list order.
    const std::vector<std::size_t>& DotIndexes() const { return dotIndexes_; }

  private:
    static std::uint64_t BucketKey(int bx, int by);
    static int BucketCoord(float v);

    std::vector<BoardCell> cells_;
    std::unordered_map<int, std::size_t> firstById_;
    // Bucket keys pack two small integers; mixing them keeps the hash table's chains short.
    struct BucketHash {
        std::size_t operator()(std::uint64_t key) const {
            key ^= key >> 33;
            key *= 0xff51afd7ed558ccdULL;
            key ^= key >> 33;
            return static_cast<std::size_t>(key);
        }
    };
    std::unordered_map<std::uint64_t, std::vector<std::size_t>, BucketHash> buckets_;
    std::vector<std::size_t> dotIndexes_;
};

}  // namespace GameComponents
