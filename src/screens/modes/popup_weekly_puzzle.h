#pragma once
// PopupWeeklyPuzzle: this week's levels of the weekly puzzle (play mode WeeklyPuzzle).

#include "core/mode_text_keys.h"
#include "screens/modes/popup_streak_puzzle.h"

namespace GameComponents {

class PopupWeeklyPuzzle : public PopupStreakPuzzle {
  public:
    explicit PopupWeeklyPuzzle(Deps deps)
        : PopupStreakPuzzle(std::move(deps), Packs::PlayMode::WeeklyPuzzle, Packs::ModeTextKeys::WeeklyTitle,
                            true) {}
};

}  // namespace GameComponents
