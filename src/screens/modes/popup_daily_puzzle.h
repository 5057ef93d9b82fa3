#pragma once
// PopupDailyPuzzle: today's levels of the daily puzzle (play mode DailyPuzzle).

#include "core/mode_text_keys.h"
#include "screens/modes/popup_streak_puzzle.h"

namespace GameComponents {

class PopupDailyPuzzle : public PopupStreakPuzzle {
  public:
    explicit PopupDailyPuzzle(Deps deps)
        : PopupStreakPuzzle(std::move(deps), Packs::PlayMode::DailyPuzzle, Packs::ModeTextKeys::DailyTitle,
                            false) {}
};

}  // namespace GameComponents
