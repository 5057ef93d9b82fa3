/*
 * Compares two copies of the board's lines in map order and stops at the first difference, which
 * lets the undo history drop a repeat.
 */
#include "line_engine/snapshot.h"

#include "core/board_position.h"

namespace GameComponents {

bool Snapshot::IsSameAs(const Snapshot& other) const {
    const LineMap& a = lineCreated_;
    const LineMap& b = other.lineCreated_;
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Equal line lengths here keep index k valid in both lines below.
        if (a[i].colorIndex != b[i].colorIndex || a[i].line.size() != b[i].line.size()) return false;
        for (std::size_t k = 0; k < a[i].line.size(); ++k) {
            if (!Packs::IsSamePosition(a[i].line[k], b[i].line[k])) return false;
        }
    }
    return true;
}

}  // namespace GameComponents
