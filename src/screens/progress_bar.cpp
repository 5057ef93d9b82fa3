/*
 * Stores a clamped fraction and stretches the fill by its anchors, so 0.25 covers the left quarter
 * of its parent.
 */
#include "screens/progress_bar.h"

#include <algorithm>
#include <cmath>

namespace Packs {

void ProgressBar::SetPercent(float p) {
    // Not-a-number counts as nothing done.
    percent_ = std::isnan(p) ? 0.0f : std::clamp(p, 0.0f, 1.0f);
    if (fill_) {
        fill_->SetAnchors({0, 0}, {percent_, 1});
        fill_->SetSizeDelta({0, 0});
    }
    percentEvent.Raise(percent_);
}

}  // namespace Packs
