/*
 * Hides the stars at the start, then a task shows and sets them up one after another.
 */
#include "screens/stars_dots_cup_effect.h"

#include <algorithm>

namespace Packs {

void StarsDotsCupEffect::Start() {
    for (StarEffect* star : stars)
        if (star) star->GetNode().SetActive(false);
    Setup();
}

void StarsDotsCupEffect::Setup() {
    // Ends an earlier run, so two runs never overlap.
    running_.Stop();
    if (IsActiveAndEnabled()) running_ = StartTask(SetupStars());
}

Task StarsDotsCupEffect::SetupStars() {
    // The smaller count keeps the index inside the list.
    const int count = std::min(starGenCount, static_cast<int>(stars.size()));
    for (int i = 0; i < count; ++i) {
        StarEffect* star = stars[static_cast<std::size_t>(i)];
        if (star) {
            star->GetNode().SetActive(true);
            const Vector2 size = panel_.Size();
            star->Setup(size.x, size.y, sizeChild);
        }
        // An empty slot also takes its 0.2 s.
        co_await Seconds(kStarInterval);
    }
}

}  // namespace Packs
