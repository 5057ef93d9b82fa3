#pragma once
// PlayMode: what kind of play the open level belongs to; stored as a 32-bit integer.

#include <cstdint>

namespace Packs {

enum class PlayMode : std::int32_t {
    FreePlay = 0,
    DailyPuzzle = 1,
    WeeklyPuzzle = 2,
    TimeTrial = 3,
    None = 4,
    Endless = 5
};

}  // namespace Packs
