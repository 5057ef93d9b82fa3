/*
 * Maps names, play modes and time trial settings to the screen or option they select, without
 * keeping state. Unknown text gives an empty optional, which the caller must check.
 */
#include "features/modes/mode_choices.h"

#include "core/log.h"

namespace GameComponents {

std::optional<ModeScreen> ModeChoices::ScreenNamed(const std::string& name) {
    if (name == "daily") return ModeScreen::Daily;
    if (name == "weekly") return ModeScreen::Weekly;
    if (name == "time-trial") return ModeScreen::TimeTrial;
    if (name == "achievements") return ModeScreen::Achievements;
    return std::nullopt;
}

ModeScreen ModeChoices::ScreenAfterGroupWon(Packs::PlayMode mode) {
    switch (mode) {
        case Packs::PlayMode::DailyPuzzle:
            return ModeScreen::Daily;
        case Packs::PlayMode::WeeklyPuzzle:
            return ModeScreen::Weekly;
        case Packs::PlayMode::TimeTrial:
            return ModeScreen::TimeTrial;
        // Every mode without a screen of its own returns to the pack list.
        default:
            return ModeScreen::PackList;
    }
}

std::optional<ModeChoices::TimeTrialPick> ModeChoices::TimeTrialFor(const std::string& length, int size) {
    TimeTrialLength l;
    if (length == "short") {
        l = TimeTrialLength::Short;
    } else if (length == "medium") {
        l = TimeTrialLength::Medium;
    } else if (length == "long") {
        l = TimeTrialLength::Long;
    } else {
        Packs::Log::Warning("Unknown Time Trial Length: {0}", length);
        return std::nullopt;
    }
    // Tries options 1 to 5 in order and takes the first with the wanted board size. If only option
    // 3 matched, the pick would be the length with 3; with no match the loop falls through to the
    // warning.
    for (int option = 1; option <= 5; ++option) {
        TimeTrialOption o;
        if (TimeTrialOptions::Find(l, option, o) && o.boardSize == size) return TimeTrialPick{l, option};
    }
    Packs::Log::Warning("The {0} Time Trial Has No Board Size {1}", length, size);
    return std::nullopt;
}

}  // namespace GameComponents
