#pragma once
// ModeTextKeys: the texts of the play modes' screens (daily and weekly lists, time trial, achievements,
// hint gift, end screens). Each has an entry in assets/text/texts.json; the composition root checks
// them at start-up with the other keys.

#include <array>

#include "core/text_key.h"

namespace Packs {

struct ModeTextKeys {
    static constexpr TextKey DailyTitle{"DailyTitle"};    // "Daily puzzle": daily list screen title
    static constexpr TextKey WeeklyTitle{"WeeklyTitle"};  // "Weekly puzzle": weekly list screen title
    static constexpr TextKey StreakLine{
        "StreakLine"};  // "Streak {0}   Longest {1}   Lists done {2}": daily and weekly list: current,
                        // longest streak, lists completed
    static constexpr TextKey NothingLeftToPlay{
        "NothingLeftToPlay"};  // "Every level is won: nothing new to pick": daily and weekly list without
                               // levels
    static constexpr TextKey TimeTrialTitle{"TimeTrialTitle"};  // "Time trial": time-trial screen title
    static constexpr TextKey TimeTrialShortPack{
        "TimeTrialShortPack"};  // "Short  -  30 s a board": time-trial screen: short pack row
    static constexpr TextKey TimeTrialMediumPack{
        "TimeTrialMediumPack"};  // "Medium  -  60 s a board": time-trial screen: medium pack row
    static constexpr TextKey TimeTrialLongPack{
        "TimeTrialLongPack"};  // "Long  -  120 s a board": time-trial screen: long pack row
    static constexpr TextKey TimeTrialBoardSize{
        "TimeTrialBoardSize"};  // "{0}x{0}": time-trial screen: square board size button
    static constexpr TextKey TimeTrialAllWonOfSize{
        "TimeTrialAllWonOfSize"};  // "Every board of this size is won": time-trial screen: notice
    static constexpr TextKey TimeTrialBoards{
        "TimeTrialBoards"};  // "Boards {0}": time-trial countdown: boards won in the run
    static constexpr TextKey TimeTrialNoNextBoard{
        "TimeTrialNoNextBoard"};  // "Every board of this size is won: play on": time-trial: no next board
    static constexpr TextKey AchievementsTitle{
        "AchievementsTitle"};  // "Achievements": achievements screen title
    static constexpr TextKey AchievementsHeader{
        "AchievementsHeader"};  // "Packs complete  {0}": achievements screen header: complete packs of all
    static constexpr TextKey AchievementPacksWord{
        "AchievementPacksWord"};  // "packs ": achievement item: the word after the pack count (trimmed)
    static constexpr TextKey AchievementDescFormat{
        "AchievementDescFormat"};  // "Win every level of {}": achievement item: pack group description
    static constexpr TextKey AchievementDailyStreak{
        "AchievementDailyStreak"};  // "Current streak {} days, longest {}, days done {}": achievements: daily
                                    // streak item
    static constexpr TextKey AchievementDailyStreakTitle{
        "AchievementDailyStreakTitle"};  // "Daily streak": achievements: daily streak item title
    static constexpr TextKey CategoryFreePlay{"CategoryFreePlay"};  // "Free play": achievements category
    static constexpr TextKey CategoryDailyWeekly{
        "CategoryDailyWeekly"};  // "Daily and weekly puzzles": achievements category
    static constexpr TextKey CategoryTimeTrial{"CategoryTimeTrial"};  // "Time trial": achievements category
    static constexpr TextKey CategoryWins{"CategoryWins"};            // "Wins": achievements category
    static constexpr TextKey AchievementDailyPacks{
        "AchievementDailyPacks"};  // "Daily puzzles": achievement item title
    static constexpr TextKey AchievementWeeklyPacks{
        "AchievementWeeklyPacks"};  // "Weekly puzzles": achievement item title
    static constexpr TextKey AchievementShortPack{
        "AchievementShortPack"};  // "Short runs": achievement item title
    static constexpr TextKey AchievementMediumPack{
        "AchievementMediumPack"};  // "Medium runs": achievement item title
    static constexpr TextKey AchievementLongPack{
        "AchievementLongPack"};  // "Long runs": achievement item title
    static constexpr TextKey AchievementWinsTitle{
        "AchievementWinsTitle"};  // "{0} wins": achievement item title: win-count goal
    static constexpr TextKey AchievementPerfectTitle{
        "AchievementPerfectTitle"};  // "{0} perfect wins": achievement item title: perfect win-count goal
    static constexpr TextKey GiftHintTitle{"GiftHintTitle"};  // "A gift for today": daily hint gift
    static constexpr TextKey GiftHintCount{"GiftHintCount"};  // "+{0}": daily hint gift: hints given
    static constexpr TextKey GiftHintMessage{
        "GiftHintMessage"};  // "Free hints, because you came back": daily hint gift
    static constexpr TextKey ButtonTakeHint{"ButtonTakeHint"};        // "Take": daily hint gift button
    static constexpr TextKey ButtonLeaderboard{"ButtonLeaderboard"};  // "Leaderboard": light win screen
    static constexpr TextKey LeaderboardOffline{
        "LeaderboardOffline"};  // "Connect to the internet to see the leaderboard": light win screen notice
    static constexpr TextKey WinAllDefault{
        "WinAllDefault"};  // "You won every level of this pack!": all levels won screen: free play
    static constexpr TextKey WinAllDaily{
        "WinAllDaily"};  // "You won every level of today's puzzle!": all levels won screen: daily
    static constexpr TextKey WinAllWeekly{
        "WinAllWeekly"};  // "You won every level of this week's puzzle!": all levels won screen: weekly
    static constexpr TextKey CongratsDoneBoard{"CongratsDoneBoard"};  // "Board {0} done!": board done screen
    static constexpr TextKey CongratsPlayNext{
        "CongratsPlayNext"};  // "Play {0}": board done screen: next board button
    static constexpr TextKey GameOverTitle{"GameOverTitle"};  // "Time's up!": time-trial game over
    static constexpr TextKey GameOverDescription{
        "GameOverDescription"};  // "You won {0} boards with {1} a board": time-trial game over: boards won,
                                 // seconds a board
    static constexpr TextKey ButtonOk{"ButtonOk"};                      // "OK": end screens
    static constexpr TextKey ButtonDaily{"ButtonDaily"};                // "Daily": mode entry
    static constexpr TextKey ButtonWeekly{"ButtonWeekly"};              // "Weekly": mode entry
    static constexpr TextKey ButtonTimeTrial{"ButtonTimeTrial"};        // "Time trial": mode entry
    static constexpr TextKey ButtonAchievements{"ButtonAchievements"};  // "Achievements": mode entry

    static constexpr std::array<TextKey, 47> All = {
        DailyTitle,
        WeeklyTitle,
        StreakLine,
        NothingLeftToPlay,
        TimeTrialTitle,
        TimeTrialShortPack,
        TimeTrialMediumPack,
        TimeTrialLongPack,
        TimeTrialBoardSize,
        TimeTrialAllWonOfSize,
        TimeTrialBoards,
        TimeTrialNoNextBoard,
        AchievementsTitle,
        AchievementsHeader,
        AchievementPacksWord,
        AchievementDescFormat,
        AchievementDailyStreak,
        AchievementDailyStreakTitle,
        CategoryFreePlay,
        CategoryDailyWeekly,
        CategoryTimeTrial,
        CategoryWins,
        AchievementDailyPacks,
        AchievementWeeklyPacks,
        AchievementShortPack,
        AchievementMediumPack,
        AchievementLongPack,
        AchievementWinsTitle,
        AchievementPerfectTitle,
        GiftHintTitle,
        GiftHintCount,
        GiftHintMessage,
        ButtonTakeHint,
        ButtonLeaderboard,
        LeaderboardOffline,
        WinAllDefault,
        WinAllDaily,
        WinAllWeekly,
        CongratsDoneBoard,
        CongratsPlayNext,
        GameOverTitle,
        GameOverDescription,
        ButtonOk,
        ButtonDaily,
        ButtonWeekly,
        ButtonTimeTrial,
        ButtonAchievements,
    };
};

}  // namespace Packs
