#pragma once
// Snapshot: a copy of the board's lines at one moment, in the line map's order. It never changes
// after it is built; the undo history and whoever restores it share it.

#include "line_engine/line_map.h"

namespace GameComponents {

class Snapshot {
  public:
    Snapshot() = default;
    explicit Snapshot(const LineMap& linesData) : lineCreated_(linesData) {}

    const LineMap& LineCreated() const { return lineCreated_; }

    // Same number of lines and, entry by entry in map order, the same colour, the same number of
    // positions and positions naming the same cells. The same lines in another order differ.
    bool IsSameAs(const Snapshot& other) const;

  private:
    LineMap lineCreated_;
};

}  // namespace GameComponents
