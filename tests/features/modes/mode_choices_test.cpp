// Which mode screen a name or a won group leads to, and the time trial's choice from a length and a
// board size (short boards 5 to 9, medium 6 to 10, long 7 to 11, options 1 to 5 in that order).

#include "features/modes/mode_choices.h"

#include <gtest/gtest.h>

#include "core/log.h"

namespace GameComponents {
namespace {

// Names must match exactly: "Daily" with a capital and "time_trial" with an underscore give no
// screen, just as an empty or unknown name does. After a won group there is always a screen, and
// modes without one of their own, such as Endless, lead to the pack list.
TEST(ModeChoices, ScreensByNameAndAfterAWonGroup) {
    const std::pair<const char*, std::optional<ModeScreen>> names[] = {
        {"daily", ModeScreen::Daily},
        {"weekly", ModeScreen::Weekly},
        {"time-trial", ModeScreen::TimeTrial},
        {"achievements", ModeScreen::Achievements},
        {"Daily", std::nullopt},
        {"time_trial", std::nullopt},
        {"", std::nullopt},
        {"packs", std::nullopt},
    };
    for (const auto& [name, screen] : names) EXPECT_EQ(ModeChoices::ScreenNamed(name), screen) << name;

    const std::pair<Packs::PlayMode, ModeScreen> after[] = {
        {Packs::PlayMode::DailyPuzzle, ModeScreen::Daily},
        {Packs::PlayMode::WeeklyPuzzle, ModeScreen::Weekly},
        {Packs::PlayMode::TimeTrial, ModeScreen::TimeTrial},
        {Packs::PlayMode::FreePlay, ModeScreen::PackList},
        {Packs::PlayMode::Endless, ModeScreen::PackList},
        {Packs::PlayMode::None, ModeScreen::PackList},
    };
    for (const auto& [mode, screen] : after)
        EXPECT_EQ(ModeChoices::ScreenAfterGroupWon(mode), screen) << static_cast<int>(mode);
}

TEST(ModeChoices, TheTimeTrialOfALengthAndBoardSize) {
    Packs::LogCapture log;
    using Pick = ModeChoices::TimeTrialPick;
    struct Row {
        const char* length;
        int size;
        std::optional<Pick> pick;
    };
    // The option is the size minus the length's smallest size, plus 1: short 9 gives 9 - 5 + 1 =
    // 5, and medium 8 gives 8 - 6 + 1 = 3. Rows just outside a range give no pick even where
    // another length has that size: 10 is refused for short although medium reaches it. Lengths
    // are case-sensitive too.
    const Row rows[] = {
        {"short", 5, Pick{TimeTrialLength::Short, 1}},
        {"short", 9, Pick{TimeTrialLength::Short, 5}},
        {"short", 10, std::nullopt},
        {"short", 4, std::nullopt},
        {"medium", 6, Pick{TimeTrialLength::Medium, 1}},
        {"medium", 8, Pick{TimeTrialLength::Medium, 3}},
        {"medium", 5, std::nullopt},
        {"long", 11, Pick{TimeTrialLength::Long, 5}},
        {"long", 7, Pick{TimeTrialLength::Long, 1}},
        {"long", 6, std::nullopt},
        {"Short", 5, std::nullopt},
        {"", 5, std::nullopt},
    };
    for (const Row& row : rows) {
        // Length and size are printed because the rows share one check, and a failure would not
        // otherwise say which row it came from.
        EXPECT_EQ(ModeChoices::TimeTrialFor(row.length, row.size), row.pick) << row.length << " " << row.size;
    }
}

}  // namespace
}  // namespace GameComponents
