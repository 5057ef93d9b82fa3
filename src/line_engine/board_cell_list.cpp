/*
 * Fills the cell list and answers look-ups by position, id and dot. Add appends the cell and
 * enters its index in the id map, the dot list and the bucket grid, and the finders go through
 * those to avoid walking every cell. The three structures hold indexes into cells_, so they stay
 * right only because cells are appended at the end or cleared together with them.
 */
#include "line_engine/board_cell_list.h"

#include <algorithm>
#include <cmath>

#include "core/board_position.h"

namespace GameComponents {

namespace {
// Buckets one board unit wide; a look-up scans the buckets that a small square around the position
// touches, the margin being well above the same-cell tolerance so that rounding never hides a cell.
constexpr float kBucketSize = 1.0f;
constexpr float kLookupMargin = 0.05f;
}  // namespace

BoardCellList BoardCellList::FromLevel(const LevelData& level) {
    BoardCellList list;
    const CellTypeMap kind = level.cellTypeMap();
    for (const auto& cell : level.cells) {
        if (cell.isLocked) continue;
        list.Add(cell, CellCentre(kind, cell));
    }
    return list;
}

Packs::Vector2 BoardCellList::CellCentre(CellTypeMap kind, const LevelCell& cell) {
    return kind == CellTypeMap::Hexa ? Packs::HexCellCentre(cell.colIndex, cell.rowIndex)
                                     : Packs::SquareCellCentre(cell.colIndex, cell.rowIndex);
}

void BoardCellList::Clear() {
    cells_.clear();
    firstById_.clear();
    buckets_.clear();
    dotIndexes_.clear();
}

// The inner casts to 32 bits keep a negative coordinate from spreading its sign over the other
// half: (-1, 2) becomes 0xFFFFFFFF00000002.
std::uint64_t BoardCellList::BucketKey(int bx, int by) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(bx)) << 32) |
           static_cast<std::uint32_t>(by);
}

int BoardCellList::BucketCoord(float v) {
    float b = std::floor(v / kBucketSize);
    // Converting a float outside int's range is undefined, so far values are pulled in first.
    // Cells that then share a bucket are still told apart by the position test in FindByPosition.
    b = std::clamp(b, -1.0e9f, 1.0e9f);
    return static_cast<int>(b);
}

void BoardCellList::Add(const LevelCell& cell, Packs::Vector2 position) {
    const std::size_t index = cells_.size();
    cells_.emplace_back(cell, position);
    // emplace leaves an existing entry alone, so with a repeated id the first cell added is the
    // one found.
    firstById_.emplace(cell.id, index);
    if (cell.IsDot()) dotIndexes_.push_back(index);
    // A centre that is not a finite point is never within reach of any position.
    if (std::isfinite(position.x) && std::isfinite(position.y))
        buckets_[BucketKey(BucketCoord(position.x), BucketCoord(position.y))].push_back(index);
}

const BoardCell* BoardCellList::FindByPosition(Packs::Vector2 position) const {
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return nullptr;
    // For x = 2.01 the range 1.96 to 2.06 covers buckets 1 and 2; for x = 2.5 it covers bucket 2
    // only.
    const int x0 = BucketCoord(position.x - kLookupMargin), x1 = BucketCoord(position.x + kLookupMargin);
    const int y0 = BucketCoord(position.y - kLookupMargin), y1 = BucketCoord(position.y + kLookupMargin);
    // The size stands for "nothing found". best only ever falls, so the earliest entry wins
    // whichever bucket holds it.
    std::size_t best = cells_.size();
    for (int bx = x0; bx <= x1; ++bx) {
        for (int by = y0; by <= y1; ++by) {
            auto it = buckets_.find(BucketKey(bx, by));
            if (it == buckets_.end()) continue;
            for (std::size_t index : it->second) {
                if (index >= best) break;  // bucket lists are in list order
                const BoardCell& entry = cells_[index];
                if (!entry.levelCell().isLocked && Packs::IsSamePosition(entry.position(), position)) {
                    best = index;
                    break;
                }
            }
        }
    }
    return best < cells_.size() ? &cells_[best] : nullptr;
}

const BoardCell* BoardCellList::FindById(int cellId) const {
    auto it = firstById_.find(cellId);
    return it == firstById_.end() ? nullptr : &cells_[it->second];
}

const BoardCell* BoardCellList::FindDot(int colorIndex, DotType dotType) const {
    // The dot index holds only cells that counted as dots when added, so other types need the full
    // walk.
    if (dotType != DotType::Start && dotType != DotType::End) {
        for (const auto& entry : cells_)
            if (entry.levelCell().idColor0 == colorIndex && entry.levelCell().dotType() == dotType)
                return &entry;
        return nullptr;
    }
    for (std::size_t index : dotIndexes_) {
        const BoardCell& entry = cells_[index];
        if (entry.levelCell().idColor0 == colorIndex && entry.levelCell().dotType() == dotType) return &entry;
    }
    return nullptr;
}

}  // namespace GameComponents
