#pragma once
// PositionSet: a set of board positions answering "does any lie within 0.02 of this point?" without
// walking them all. Positions are sorted into buckets one board unit wide over their bounding box; a
// query looks at the few buckets a small square around the point touches and applies the same-cell
// test to the positions there, so it answers exactly what a walk of every position would. Positions
// spread too wide for a compact grid (no real board is) are simply walked.

#include <cstddef>
#include <vector>

#include "core/vector2.h"
#include "line_engine/line_map.h"

namespace GameComponents {

class PositionSet {
  public:
    // The positions of every line of the map except the colour's own.
    void BuildFromLinesExcept(const LineMap& lines, int exceptColorIndex);
    // Some position lies within 0.02 of the point.
    bool ContainsSamePosition(Packs::Vector2 point) const;

  private:
    int BucketX(float x) const;
    int BucketY(float y) const;

    std::vector<Packs::Vector2> positions_;  // in bucket order when gridded
    std::vector<std::size_t> bucketStart_;   // columns_ * rows_ + 1 offsets into positions_
    bool gridded_ = false;
    float minX_ = 0.0f, minY_ = 0.0f;
    int columns_ = 0, rows_ = 0;
    std::vector<Packs::Vector2> scratch_;
    std::vector<std::size_t> scratchBucket_;
};

}  // namespace GameComponents
