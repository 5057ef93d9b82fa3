#pragma once
// ModeChoices: which mode screen a name or a finished group leads to, and which time-trial choice
// a length and board size from the command line stand for. Decisions on values only; ModesWiring
// opens what they choose.

#include <optional>
#include <string>

#include "core/play_mode.h"
#include "progress/time_trial_options.h"

namespace GameComponents {

enum class ModeScreen { Daily, Weekly, TimeTrial, Achievements, PackList };

class ModeChoices {
  public:
    // A time-trial length and its option number (1 to 5).
    struct TimeTrialPick {
        TimeTrialLength length = TimeTrialLength::Short;
        int option = 0;
        bool operator==(const TimeTrialPick&) const = default;
    };

    // By name: "daily", "weekly", "time-trial", "achievements"; nullopt for another name.
    static std::optional<ModeScreen> ScreenNamed(const std::string& name);
    // Where the player goes after every board of a group is won: back to the screen of the mode the
    // group was chosen on (the pack list for free play and anything else).
    static ModeScreen ScreenAfterGroupWon(Packs::PlayMode mode);
    // The option of `length` ("short", "medium", "long") with this board size; nullopt (logged) for
    // an unknown length or a size the length does not offer.
    static std::optional<TimeTrialPick> TimeTrialFor(const std::string& length, int size);
};

}  // namespace GameComponents
