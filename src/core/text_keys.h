#pragma once
// TextKeys: every text of the game by name. Each has an entry in assets/text/texts.json; the
// composition root checks at start-up that the catalogue holds all of them (TextCatalog::CheckKeys).
// Patterns carry "{0}", "{1}" ... slots filled by TextFormatView::FillPattern.

#include <array>

#include "core/text_key.h"

namespace Packs {

struct TextKeys {
    static constexpr TextKey AppTitle{
        "AppTitle"};  // "Pipework": window title, the bar's title with no level open
    static constexpr TextKey Loading{"Loading"};          // "Loading...": start-up scene
    static constexpr TextKey ChooseAPack{"ChooseAPack"};  // "Choose a pack": bar, no level open
    static constexpr TextKey LevelOfBoard{
        "LevelOfBoard"};  // "Level {0}/{1}": bar: place of the level in its board
    static constexpr TextKey LevelPlain{"LevelPlain"};      // "Level": bar: level outside its board
    static constexpr TextKey PackAndBoard{"PackAndBoard"};  // "{0}  |  {1}": bar: pack name and board title
    static constexpr TextKey MovesBestPairs{
        "MovesBestPairs"};  // "Moves {0}   Best {1}   Pairs {2}": bar: moves, best moves, colour pairs
    static constexpr TextKey ResultPerfect{"ResultPerfect"};    // "Perfect": bar: the level was won perfect
    static constexpr TextKey ResultPassed{"ResultPassed"};      // "Passed": bar: the level was won
    static constexpr TextKey HintCount{"HintCount"};            // "Hint {0}": hint button with the hints left
    static constexpr TextKey ButtonPacks{"ButtonPacks"};        // "Packs": bar and win badge
    static constexpr TextKey ButtonUndo{"ButtonUndo"};          // "Undo": bar
    static constexpr TextKey ButtonRestart{"ButtonRestart"};    // "Restart": bar
    static constexpr TextKey ButtonHint{"ButtonHint"};          // "Hint": bar
    static constexpr TextKey ButtonPrevious{"ButtonPrevious"};  // "<": bar and pack list
    static constexpr TextKey ButtonNext{"ButtonNext"};          // ">": bar and pack list
    static constexpr TextKey ButtonNextLevel{"ButtonNextLevel"};  // "Next level": win badge
    static constexpr TextKey ButtonBack{"ButtonBack"};            // "Back": pack list
    static constexpr TextKey ButtonClose{"ButtonClose"};          // "Close": prompts
    static constexpr TextKey WinPerfect{"WinPerfect"};            // "Perfect!": win badge
    static constexpr TextKey WinSolved{"WinSolved"};              // "Solved!": win badge
    static constexpr TextKey NoHintsLeft{"NoHintsLeft"};          // "No hints left": notice
    static constexpr TextKey EveryBoardDone{"EveryBoardDone"};    // "Every board done!": notice
    static constexpr TextKey ChooseABoard{"ChooseABoard"};        // "Choose a board": pack list heading
    static constexpr TextKey NoPacks{"NoPacks"};                  // "No packs": pack list without packs
    static constexpr TextKey BoardNumber{"BoardNumber"};          // "Board {0}": pack list: board button
    static constexpr TextKey BoardProgress{"BoardProgress"};  // "{0}/{1}": pack list: levels won of the board
    static constexpr TextKey PageUp{"PageUp"};                // "Page up": pack list
    static constexpr TextKey PageDown{"PageDown"};            // "Page down": pack list
    static constexpr TextKey BoardSize{"BoardSize"};          // "{0}x{1}": board title: columns x rows
    static constexpr TextKey BoardSizeRange{
        "BoardSizeRange"};  // "{0} - {1}": board title: smallest and largest size
    static constexpr TextKey BoardSizeDifficulty{
        "BoardSizeDifficulty"};  // "{0}x{1} - {2}": board title: size and difficulty
    static constexpr TextKey DifficultyEasy{"DifficultyEasy"};      // "Easy": board difficulty
    static constexpr TextKey DifficultyMedium{"DifficultyMedium"};  // "Medium": board difficulty
    static constexpr TextKey DifficultyHard{"DifficultyHard"};      // "Hard": board difficulty
    static constexpr TextKey Congratulation{
        "Congratulation"};  // "Congratulations!": achievement notice title
    static constexpr TextKey GotNewAchievement{
        "GotNewAchievement"};  // "You got a new achievement.": achievement notice
    static constexpr TextKey AchievementWin10{"AchievementWin10"};    // "Win 10 levels": achievement
    static constexpr TextKey AchievementWin50{"AchievementWin50"};    // "Win 50 levels": achievement
    static constexpr TextKey AchievementWin200{"AchievementWin200"};  // "Win 200 levels": achievement
    static constexpr TextKey AchievementPerfect10{
        "AchievementPerfect10"};  // "Win 10 levels perfectly": achievement
    static constexpr TextKey AchievementPerfect50{
        "AchievementPerfect50"};                              // "Win 50 levels perfectly": achievement
    static constexpr TextKey PauseTitle{"PauseTitle"};        // "Paused": pause prompt
    static constexpr TextKey ButtonResume{"ButtonResume"};    // "Resume": pause prompt
    static constexpr TextKey ButtonQuit{"ButtonQuit"};        // "Quit": pause prompt
    static constexpr TextKey TutorialTitle{"TutorialTitle"};  // "How to play": tutorial scene
    static constexpr TextKey TutorialHint{
        "TutorialHint"};  // "Join each pair of dots and fill the whole board": tutorial scene
    static constexpr TextKey NewVersionTitle{"NewVersionTitle"};  // "Pipework has moved": new-app prompt
    static constexpr TextKey NewVersionMessage{
        "NewVersionMessage"};  // "The game lives on in a new app. Get it to keep playing.": new-app prompt
    static constexpr TextKey NewVersionOpen{"NewVersionOpen"};  // "Get the new app": new-app prompt button

    static constexpr TextKey LevelFormat{"LevelFormat"};  // "Level{}": bar: the level's place in its board, "{}" takes " i/n"
    static constexpr TextKey PackColoursWord{"PackColoursWord"};  // "Colours": bar: the word after the number of colours of the level
    static constexpr TextKey DailyShort{"DailyShort"};  // "Daily": bar: the daily puzzle's pack line
    static constexpr TextKey WeeklyShort{"WeeklyShort"};  // "Weekly": bar: the weekly puzzle's pack line
    static constexpr TextKey TimeTrialShort{"TimeTrialShort"};  // "Time Trial": bar: the time trial's pack line
    static constexpr TextKey ButtonPause{"ButtonPause"};  // "Pause": bar
    static constexpr TextKey ButtonRestartLevel{"ButtonRestartLevel"};  // "Restart level": pause prompt
    static constexpr TextKey ButtonChoosePack{"ButtonChoosePack"};  // "Choose a pack": pause prompt
    static constexpr TextKey EndlessTitle{"EndlessTitle"};  // "Endless levels": endless screen
    static constexpr TextKey EndlessSquare{"EndlessSquare"};  // "Square": endless screen: board kind
    static constexpr TextKey EndlessHexa{"EndlessHexa"};  // "Hexagonal": endless screen: board kind
    static constexpr TextKey EndlessSize{"EndlessSize"};  // "Size {0}": endless screen: board size, "{0}" takes the side
    static constexpr TextKey EndlessPlay{"EndlessPlay"};  // "Play": endless screen
    static constexpr TextKey EndlessCode{"EndlessCode"};  // "Level code {0}": endless bar, "{0}" takes the code
    static constexpr TextKey ButtonCopyCode{"ButtonCopyCode"};  // "Copy code": endless bar
    static constexpr TextKey EndlessCodeCopied{"EndlessCodeCopied"};  // "Level code copied": endless bar: notice
    static constexpr TextKey EndlessMaking{"EndlessMaking"};  // "Making a level": endless bar: under the progress ring
    static constexpr TextKey EndlessRun{"EndlessRun"};  // "Run {0}  Best {1}": endless screen: wins in a row now and at best

    static constexpr std::array<TextKey, 68> All = {
        AppTitle,
        Loading,
        ChooseAPack,
        LevelOfBoard,
        LevelPlain,
        PackAndBoard,
        MovesBestPairs,
        ResultPerfect,
        ResultPassed,
        HintCount,
        ButtonPacks,
        ButtonUndo,
        ButtonRestart,
        ButtonHint,
        ButtonPrevious,
        ButtonNext,
        ButtonNextLevel,
        ButtonBack,
        ButtonClose,
        WinPerfect,
        WinSolved,
        NoHintsLeft,
        EveryBoardDone,
        ChooseABoard,
        NoPacks,
        BoardNumber,
        BoardProgress,
        PageUp,
        PageDown,
        BoardSize,
        BoardSizeRange,
        BoardSizeDifficulty,
        DifficultyEasy,
        DifficultyMedium,
        DifficultyHard,
        Congratulation,
        GotNewAchievement,
        AchievementWin10,
        AchievementWin50,
        AchievementWin200,
        AchievementPerfect10,
        AchievementPerfect50,
        PauseTitle,
        ButtonResume,
        ButtonQuit,
        TutorialTitle,
        TutorialHint,
        NewVersionTitle,
        NewVersionMessage,
        NewVersionOpen,
        LevelFormat,
        PackColoursWord,
        DailyShort,
        WeeklyShort,
        TimeTrialShort,
        ButtonPause,
        ButtonRestartLevel,
        ButtonChoosePack,
        EndlessTitle,
        EndlessSquare,
        EndlessHexa,
        EndlessSize,
        EndlessPlay,
        EndlessCode,
        ButtonCopyCode,
        EndlessCodeCopied,
        EndlessMaking,
        EndlessRun,
    };
};

}  // namespace Packs
