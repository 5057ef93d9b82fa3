/*
 * Collects the points of all lines but one colour's, sorts them into a flat grid with a counting
 * sort and answers proximity queries from it. A build filters the points, measures their box, then
 * counts, sums and places them. The query relies on the origin and column count the build left
 * behind and maps coordinates through the same BucketX and BucketY. While gridded_ is false the
 * query walks positions_, which covers both the empty set and the spread-out one.
 */
#include "line_engine/position_set.h"

#include <algorithm>
#include <cmath>

#include "core/board_position.h"

namespace GameComponents {

namespace {
constexpr float kBucketSize = 1.0f;
// Well above the same-cell tolerance, so that rounding never hides a position from a query.
constexpr float kLookupMargin = 0.05f;
}  // namespace

void PositionSet::BuildFromLinesExcept(const LineMap& lines, int exceptColorIndex) {
    scratch_.clear();
    for (const auto& e : lines) {
        if (e.colorIndex == exceptColorIndex) continue;
        scratch_.insert(scratch_.end(), e.line.begin(), e.line.end());
    }
    // From here to the last line the set counts as ungridded, so each early return leaves a state
    // the query can walk.
    gridded_ = false;
    positions_.clear();
    bucketStart_.clear();

    // Positions that are not finite points are never within reach of a point: leave them out.
    float maxX = 0.0f, maxY = 0.0f;
    bool any = false;
    std::size_t kept = 0;
    for (Packs::Vector2 p : scratch_) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        // Compacts in place: kept never runs ahead of the read position, so no unread point is
        // overwritten.
        scratch_[kept++] = p;
        if (!any) {
            minX_ = maxX = p.x;
            minY_ = maxY = p.y;
            any = true;
        } else {
            minX_ = std::min(minX_, p.x);
            maxX = std::max(maxX, p.x);
            minY_ = std::min(minY_, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    scratch_.resize(kept);
    if (!any) return;

    // Computed in double so that far-apart extremes do not overflow. The + 1 gives the largest
    // point a bucket: x from 0 to 4 makes 5 columns.
    const double width = std::floor((static_cast<double>(maxX) - minX_) / kBucketSize) + 1.0;
    const double height = std::floor((static_cast<double>(maxY) - minY_) / kBucketSize) + 1.0;
    // Limits the grid to a size in proportion to the points: 25 points allow 4 * 25 + 4096 = 4196
    // buckets. It has to come before the casts to int, which a huge width would not fit.
    if (width * height > 4.0 * static_cast<double>(kept) + 4096.0) {
        positions_ = scratch_;  // too spread out for a grid: walk them
        return;
    }
    columns_ = static_cast<int>(width);
    rows_ = static_cast<int>(height);
    const std::size_t buckets = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    bucketStart_.assign(buckets + 1, 0);
    scratchBucket_.resize(kept);
    for (std::size_t i = 0; i < kept; ++i) {
        const std::size_t b =
            static_cast<std::size_t>(BucketY(scratch_[i].y)) * static_cast<std::size_t>(columns_) +
            static_cast<std::size_t>(BucketX(scratch_[i].x));
        scratchBucket_[i] = b;
        // Counted one slot late so that the running sum yields start offsets: counts 2, 0, 3 are
        // stored as 0, 2, 0, 3 and become 0, 2, 2, 5, where bucket 1 is empty (2 to 2).
        ++bucketStart_[b + 1];
    }
    for (std::size_t b = 0; b < buckets; ++b) bucketStart_[b + 1] += bucketStart_[b];
    positions_.resize(kept);
    // Write cursors, one per bucket; a copy, because bucketStart_ must keep the starts for the
    // query.
    std::vector<std::size_t> fill(bucketStart_.begin(), bucketStart_.end() - 1);
    for (std::size_t i = 0; i < kept; ++i) positions_[fill[scratchBucket_[i]]++] = scratch_[i];
    gridded_ = true;
}

int PositionSet::BucketX(float x) const {
    // The clamp keeps a query just outside the box on the edge column: 0.05 left of minX_ floors
    // to -1 and becomes 0. It needs columns_ to be at least 1.
    return std::clamp(static_cast<int>(std::floor((x - minX_) / kBucketSize)), 0, columns_ - 1);
}

int PositionSet::BucketY(float y) const {
    return std::clamp(static_cast<int>(std::floor((y - minY_) / kBucketSize)), 0, rows_ - 1);
}

bool PositionSet::ContainsSamePosition(Packs::Vector2 point) const {
    if (!gridded_) {
        for (Packs::Vector2 p : positions_)
            if (Packs::IsSamePosition(p, point)) return true;
        return false;
    }
    // Non-finite values must not reach the casts to int in BucketX and BucketY.
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return false;
    // Outside the box by more than the margin: nothing can be that close.
    const float lowX = point.x - kLookupMargin, highX = point.x + kLookupMargin;
    const float lowY = point.y - kLookupMargin, highY = point.y + kLookupMargin;
    if (highX < minX_ || highY < minY_) return false;
    if (lowX > minX_ + static_cast<float>(columns_) * kBucketSize ||
        lowY > minY_ + static_cast<float>(rows_) * kBucketSize)
        return false;
    // With minX_ at 0, x = 2.0 spans 1.95 to 2.05 and so columns 1 and 2, while x = 2.5 needs
    // column 2 alone.
    const int x0 = BucketX(lowX), x1 = BucketX(highX), y0 = BucketY(lowY), y1 = BucketY(highY);
    for (int by = y0; by <= y1; ++by) {
        for (int bx = x0; bx <= x1; ++bx) {
            const std::size_t b = static_cast<std::size_t>(by) * static_cast<std::size_t>(columns_) +
                                  static_cast<std::size_t>(bx);
            for (std::size_t i = bucketStart_[b]; i < bucketStart_[b + 1]; ++i)
                if (Packs::IsSamePosition(positions_[i], point)) return true;
        }
    }
    return false;
}

}  // namespace GameComponents
