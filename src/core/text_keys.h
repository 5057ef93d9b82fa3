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
    static constexpr TextKey LevelFormat{
        "LevelFormat"};  // "Level{}": bar: the level's place in its board, "{}" takes " i/n"
    static constexpr TextKey PackColoursWord{
        "PackColoursWord"};  // "Colours": bar: the word after the number of colours of the level
    static constexpr TextKey DailyShort{"DailyShort"};    // "Daily": bar: the daily puzzle's pack line
    static constexpr TextKey WeeklyShort{"WeeklyShort"};  // "Weekly": bar: the weekly puzzle's pack line
    static constexpr TextKey TimeTrialShort{
        "TimeTrialShort"};                                // "Time Trial": bar: the time trial's pack line
    static constexpr TextKey ButtonPause{"ButtonPause"};  // "Pause": bar
    static constexpr TextKey ButtonRestartLevel{"ButtonRestartLevel"};  // "Restart level": pause prompt
    static constexpr TextKey ButtonChoosePack{"ButtonChoosePack"};      // "Choose a pack": pause prompt
    static constexpr TextKey LeaderboardGlobal{
        "LeaderboardGlobal"};  // "Global": leaderboard: global tab and title
    static constexpr TextKey LeaderboardCountry{
        "LeaderboardCountry"};  // "Country": leaderboard: country tab and title
    static constexpr TextKey LeaderboardLoading{
        "LeaderboardLoading"};  // "Loading…": leaderboard and profile: loading view
    static constexpr TextKey LeaderboardEmpty{
        "LeaderboardEmpty"};  // "Win 4 levels to join the leaderboard": leaderboard: no answer yet
    static constexpr TextKey YouWord{"YouWord"};  // "You": leaderboard rows: the player's row
    static constexpr TextKey ButtonEditProfile{
        "ButtonEditProfile"};                               // "Edit": leaderboard: edit the player's name
    static constexpr TextKey ProfileTitle{"ProfileTitle"};  // "Your profile": profile screen
    static constexpr TextKey ProfileNameLabel{"ProfileNameLabel"};        // "Name": profile screen
    static constexpr TextKey ProfileCountryLabel{"ProfileCountryLabel"};  // "Country": profile screen
    static constexpr TextKey ButtonUpdate{"ButtonUpdate"};                // "Update": profile screen
    static constexpr TextKey AskEnterName{
        "AskEnterName"};  // "Please enter a name": profile screen: empty name
    static constexpr TextKey AskInternetConnect{
        "AskInternetConnect"};  // "Please check your internet connection": leaderboard and profile
    static constexpr TextKey UpdateInfoFailed{
        "UpdateInfoFailed"};  // "Some thing wrong. Please try again later!": profile screen: update failed
                              // without a reason
    static constexpr TextKey SelectCountryTitle{
        "SelectCountryTitle"};                                        // "Choose your country": country picker
    static constexpr TextKey ButtonOk{"ButtonOk"};                    // "OK": country picker
    static constexpr TextKey WinTitle{"WinTitle"};                    // "Level complete!": full win screen
    static constexpr TextKey ButtonLeaderboard{"ButtonLeaderboard"};  // "Leaderboard": win screens and menu
    static constexpr TextKey CompletedLevelMoves{
        "CompletedLevelMoves"};                   // "Level completed": full win screen: no award
    static constexpr TextKey NewRank{"NewRank"};  // "New rank!": full win screen: the player overtook a row
    static constexpr TextKey ScoreInfoTitle{
        "ScoreInfoTitle"};  // "Rank points": win screen: award explanation
    static constexpr TextKey ScoreInfoText{
        "ScoreInfoText"};  // "Every level you win earns rank": win screen: award explanation
    static constexpr TextKey MenuFreePlay{"MenuFreePlay"};          // "Free play": menu entry
    static constexpr TextKey MenuDaily{"MenuDaily"};                // "Daily puzzle": menu entry
    static constexpr TextKey MenuWeekly{"MenuWeekly"};              // "Weekly puzzle": menu entry
    static constexpr TextKey MenuTimeTrial{"MenuTimeTrial"};        // "Time trial": menu entry
    static constexpr TextKey MenuLeaderboard{"MenuLeaderboard"};    // "Leaderboard": menu round button
    static constexpr TextKey MenuAchievements{"MenuAchievements"};  // "Achievements": menu round button
    static constexpr TextKey MenuThemes{"MenuThemes"};      // "Themes": menu round button and settings
    static constexpr TextKey MenuSettings{"MenuSettings"};  // "Settings": menu round button
    static constexpr TextKey ComingSoonTitle{
        "ComingSoonTitle"};  // "Coming soon": alert: a screen not in the game yet
    static constexpr TextKey ComingSoonMessage{
        "ComingSoonMessage"};  // "This part of the game is on its way. Enjoy free play meanwhile!": alert: a
                               // screen not in the game yet
    static constexpr TextKey AlertTitleDefault{
        "AlertTitleDefault"};  // "Notice": alert title when none is set
    static constexpr TextKey NoConnectionTitle{
        "NoConnectionTitle"};  // "No connection": alert: leaderboard offline
    static constexpr TextKey NoConnectionMessage{
        "NoConnectionMessage"};  // "Connect to the internet to see the leaderboard.": alert: leaderboard
                                 // offline
    static constexpr TextKey SettingsTitle{"SettingsTitle"};              // "Settings": settings title
    static constexpr TextKey SettingSound{"SettingSound"};                // "Sound": settings switch
    static constexpr TextKey SettingMusic{"SettingMusic"};                // "Music": settings switch
    static constexpr TextKey SettingVibration{"SettingVibration"};        // "Vibration": settings switch
    static constexpr TextKey ButtonResetProgress{"ButtonResetProgress"};  // "Reset progress": settings
    static constexpr TextKey ResetConfirmTitle{"ResetConfirmTitle"};  // "Reset progress?": reset confirmation
    static constexpr TextKey ResetConfirmMessage{
        "ResetConfirmMessage"};  // "Every level result will be cleared. This cannot be undone.": reset
                                 // confirmation
    static constexpr TextKey ButtonCancel{"ButtonCancel"};            // "Cancel": prompts
    static constexpr TextKey ButtonReset{"ButtonReset"};              // "Reset": reset confirmation
    static constexpr TextKey ThemesPageDots{"ThemesPageDots"};        // "Dots": themes page title and tab
    static constexpr TextKey ThemesPageBorders{"ThemesPageBorders"};  // "Borders": themes page title and tab
    static constexpr TextKey ThemesPageBackgrounds{
        "ThemesPageBackgrounds"};  // "Backgrounds": themes page title and tab
    static constexpr TextKey ThemeBorderName{
        "ThemeBorderName"};                           // "Border {0}": themes: a border colour's tile
    static constexpr TextKey RateTitle{"RateTitle"};  // "Enjoying Pipework?": rating prompt
    static constexpr TextKey RateMessage{
        "RateMessage"};  // "A rating helps other puzzle fans find the game.": rating prompt
    static constexpr TextKey ButtonRateNow{"ButtonRateNow"};        // "Rate now": rating prompt
    static constexpr TextKey ButtonLater{"ButtonLater"};            // "Later": rating prompt
    static constexpr TextKey WatchAdHintTitle{"WatchAdHintTitle"};  // "Out of hints": watch-for-a-hint prompt
    static constexpr TextKey WatchAdHintMessage{
        "WatchAdHintMessage"};  // "Watch a short video to get a free hint?": watch-for-a-hint prompt
    static constexpr TextKey ButtonWatch{"ButtonWatch"};        // "Watch": watch-for-a-hint prompt
    static constexpr TextKey ButtonMainMenu{"ButtonMainMenu"};  // "Main menu": pause prompt

    static constexpr TextKey HouseAdBanner{
        "HouseAdBanner"};  // "Pipework: new daily and weekly boards, free": house banner strip
    static constexpr TextKey HouseAdPromo{
        "HouseAdPromo"};  // "Daily puzzles, weekly boards and time trials: there is always a new board to
                          // fill.": house interstitial card
    static constexpr TextKey HouseAdRewardMessage{
        "HouseAdRewardMessage"};  // "Thanks for watching! Your free hint is on its way.": house rewarded card
    static constexpr TextKey HouseAdWelcomeBack{
        "HouseAdWelcomeBack"};  // "Welcome back! Your boards are waiting where you left them.": house
                                // app-open card
    static constexpr TextKey HouseAdClose{"HouseAdClose"};  // "Close": house card close button
    static constexpr TextKey HouseAdCloseIn{
        "HouseAdCloseIn"};  // "Close in {0}s": house card: seconds before the close button
    static constexpr TextKey HouseAdRewardIn{
        "HouseAdRewardIn"};  // "Your hint in {0}s": house rewarded card countdown
    static constexpr TextKey HouseAdRewardEarned{
        "HouseAdRewardEarned"};  // "Hint earned!": house rewarded card after the countdown
    static constexpr TextKey AskHintTitle{"AskHintTitle"};  // "Out of hints": hint prompt title
    static constexpr TextKey AskHintMessage{
        "AskHintMessage"};  // "Watch a short promotion to earn a free hint?": hint prompt message
    static constexpr TextKey AskHintWatch{"AskHintWatch"};        // "Watch": hint prompt: watch button
    static constexpr TextKey AskHintNoThanks{"AskHintNoThanks"};  // "Not now": hint prompt: decline button
    static constexpr TextKey HintGiftTitle{"HintGiftTitle"};      // "Hint gift": in-app banner title
    static constexpr TextKey HintGiftText{
        "HintGiftText"};  // "You earned a hint. Enjoy!": in-app banner: a hint was earned
    static constexpr TextKey AchievementTitle{
        "AchievementTitle"};  // "Achievement": in-app banner title of an achievement
    static constexpr TextKey NoConnectionText{
        "NoConnectionText"};  // "The game service cannot be reached; the last settings stay in use.": in-app
                              // banner text
    static constexpr TextKey SaveFailedTitle{
        "SaveFailedTitle"};  // "Progress cannot be saved": in-app banner title
    static constexpr TextKey SaveFailedText{
        "SaveFailedText"};  // "The data folder is read-only or full.": in-app banner text
    static constexpr TextKey ScreenshotSaved{
        "ScreenshotSaved"};  // "Screenshot saved: {0}": notice after sharing with a screenshot
    static constexpr TextKey ShareCopied{
        "ShareCopied"};  // "Share text copied to the clipboard": notice after sharing
    static constexpr TextKey ReminderTitle{"ReminderTitle"};
    static constexpr TextKey AutoPromotionIn{
        "AutoPromotionIn"};  // "Promotion in": countdown before an automatic house card  // "Pipework":
                             // desktop reminder title

    static constexpr TextKey PackProgress{
        "PackProgress"};  // "{0}/{1}": pack screen: levels with a result of all
    static constexpr TextKey BoardOfBoards{
        "BoardOfBoards"};  // "Board {0} of {1}": level screen: the page shown

    static constexpr TextKey EndlessTitle{"EndlessTitle"};    // "Endless levels": endless screen
    static constexpr TextKey EndlessSquare{"EndlessSquare"};  // "Square": endless screen: board kind
    static constexpr TextKey EndlessHexa{"EndlessHexa"};      // "Hexagonal": endless screen: board kind
    static constexpr TextKey EndlessSize{
        "EndlessSize"};  // "Size {0}": endless screen: board size, "{0}" takes the side
    static constexpr TextKey EndlessPlay{"EndlessPlay"};  // "Play": endless screen
    static constexpr TextKey EndlessCode{
        "EndlessCode"};  // "Level code {0}": endless bar, "{0}" takes the code
    static constexpr TextKey ButtonCopyCode{"ButtonCopyCode"};  // "Copy code": endless bar
    static constexpr TextKey EndlessCodeCopied{
        "EndlessCodeCopied"};  // "Level code copied": endless bar: notice
    static constexpr TextKey EndlessMaking{
        "EndlessMaking"};  // "Making a level": endless bar: under the progress ring
    static constexpr TextKey EndlessRun{
        "EndlessRun"};  // "Run {0}  Best {1}": endless screen: wins in a row now and at best
    static constexpr TextKey MenuEndless{
        "MenuEndless"};  // "Endless levels": main menu: the endless levels entry
    static constexpr TextKey EndlessEnterCode{
        "EndlessEnterCode"};  // "Enter a level code": endless screen: opens the level code screen
    static constexpr TextKey LevelCodeTitle{"LevelCodeTitle"};  // "Enter a level code": level code screen
    static constexpr TextKey LevelCodeHint{
        "LevelCodeHint"};  // "A code looks like S7-1K3Q": level code screen: under the title
    static constexpr TextKey ButtonPaste{
        "ButtonPaste"};  // "Paste": level code screen: puts the clipboard's text in the field
    static constexpr TextKey ButtonOpenLevelCode{"ButtonOpenLevelCode"};  // "Open level": level code screen
    static constexpr TextKey LevelCodeEmpty{
        "LevelCodeEmpty"};  // "Type or paste a level code first": level code screen: Open with an empty field
    static constexpr TextKey LevelCodeInvalid{
        "LevelCodeInvalid"};  // "Not a level code: S or H, a size of 5 to 15, a dash, then letters or
                              // digits": level code screen
    static constexpr TextKey LevelCodeNoLevel{
        "LevelCodeNoLevel"};  // "No level has this code. Check it and try again": level code screen: a
                              // well-formed code whose level cannot be made
    static constexpr TextKey LevelCodeClipboardEmpty{
        "LevelCodeClipboardEmpty"};  // "The clipboard holds no text": level code screen: Paste with nothing
                                     // to paste
    static constexpr TextKey LevelCodePlaceholder{
        "LevelCodePlaceholder"};  // "Type or paste it here": level code screen: in the empty field

    // Every key above; the composition root checks the catalogue holds them all.
    static constexpr TextKey All[] = {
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
        LeaderboardGlobal,
        LeaderboardCountry,
        LeaderboardLoading,
        LeaderboardEmpty,
        YouWord,
        ButtonEditProfile,
        ProfileTitle,
        ProfileNameLabel,
        ProfileCountryLabel,
        ButtonUpdate,
        AskEnterName,
        AskInternetConnect,
        UpdateInfoFailed,
        SelectCountryTitle,
        ButtonOk,
        WinTitle,
        ButtonLeaderboard,
        CompletedLevelMoves,
        NewRank,
        ScoreInfoTitle,
        ScoreInfoText,
        MenuFreePlay,
        MenuDaily,
        MenuWeekly,
        MenuTimeTrial,
        MenuLeaderboard,
        MenuAchievements,
        MenuThemes,
        MenuSettings,
        ComingSoonTitle,
        ComingSoonMessage,
        AlertTitleDefault,
        NoConnectionTitle,
        NoConnectionMessage,
        SettingsTitle,
        SettingSound,
        SettingMusic,
        SettingVibration,
        ButtonResetProgress,
        ResetConfirmTitle,
        ResetConfirmMessage,
        ButtonCancel,
        ButtonReset,
        ThemesPageDots,
        ThemesPageBorders,
        ThemesPageBackgrounds,
        ThemeBorderName,
        RateTitle,
        RateMessage,
        ButtonRateNow,
        ButtonLater,
        WatchAdHintTitle,
        WatchAdHintMessage,
        ButtonWatch,
        ButtonMainMenu,
        HouseAdBanner,
        HouseAdPromo,
        HouseAdRewardMessage,
        HouseAdWelcomeBack,
        HouseAdClose,
        HouseAdCloseIn,
        HouseAdRewardIn,
        HouseAdRewardEarned,
        AskHintTitle,
        AskHintMessage,
        AskHintWatch,
        AskHintNoThanks,
        HintGiftTitle,
        HintGiftText,
        AchievementTitle,
        NoConnectionText,
        SaveFailedTitle,
        SaveFailedText,
        ScreenshotSaved,
        ShareCopied,
        ReminderTitle,
        AutoPromotionIn,
        PackProgress,
        BoardOfBoards,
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
        MenuEndless,
        EndlessEnterCode,
        LevelCodeTitle,
        LevelCodeHint,
        ButtonPaste,
        ButtonOpenLevelCode,
        LevelCodeEmpty,
        LevelCodeInvalid,
        LevelCodeNoLevel,
        LevelCodeClipboardEmpty,
        LevelCodePlaceholder,
    };
};

}  // namespace Packs
