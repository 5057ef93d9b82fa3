#pragma once
// GameOptions: the game's own command-line options (the engine reads its own: --offscreen,
// --fixed-step, --frames, --script, --screenshot, --data-dir).
//   --pack NAME         open the pack whose string id (the name of its index text) is NAME
//   --level INDEX       the level's 0-based position in that pack (0 when absent)
//   --autoplay          play the open level's solution through synthetic fingers, one cell a frame
//   --quit-after-win    quit after the win sequence; the exit status tells whether the level was won
//   --drag CELLS        drag one finger through the listed cell ids ("0,1,2") once the level is open
//   --state-out FILE    at exit, write the run's state as one JSON object to FILE
//   --daily I           open the I-th level (0-based) of today's daily list (--weekly I: this week's)
//   --time-trial LENGTH SIZE   start a time-trial run: LENGTH short, medium or long, SIZE the board side
//   --screen NAME       open a mode's screen at start: daily, weekly, time-trial or achievements
//   --date YYYY-MM-DD[THH:MM]  the game's calendar clock shows this local date and time
//   --level-code CODE   play the endless level of this code (then more of its kind and size)
//   --endless KIND SIZE play endless levels: KIND square or hex, SIZE a side from 5 to 15
//   --packs FILE        read the pack list from FILE instead of assets/config/packs.json; its pack
//                       paths are relative to the folder of FILE (tests)
//   --leaderboard-service URL   the score service's address ("http://127.0.0.1:8080"), instead of
//                       the one in assets/config/leaderboard.json
// Unknown options are left to the engine; a malformed value of ours is reported and ignored.

#include <optional>
#include <string>
#include <vector>

namespace GameComponents {

struct GameOptions {
    std::optional<std::string> pack;
    int level = 0;
    bool autoplay = false;
    bool quitAfterWin = false;
    std::vector<int> dragCells;
    std::optional<std::string> packList;
    std::optional<int> daily;
    std::optional<int> weekly;
    std::optional<std::string> timeTrialLength;
    int timeTrialSize = 0;
    // The calendar date and time the game runs at ("YYYY-MM-DDTHH:MM:SS").
    std::optional<std::string> date;
    std::optional<std::string> screen;
    // A mode or a level was asked for: the run starts in the game scene.
    bool LevelRequested() const {
        return pack || daily || weekly || timeTrialLength || levelCode || endlessKind;
    }
    // Endless play, checked when it starts: a level code, or a board kind and side.
    std::optional<std::string> levelCode;
    std::optional<std::string> endlessKind;
    int endlessSize = 0;
    // Where to write the run's state (scene, popups, mode, level, values) as JSON at exit.
    std::optional<std::string> stateOut;
    std::optional<std::string> leaderboardService;
    // Lines describing malformed values (already logged).
    std::vector<std::string> problems;

    // Reads our options; every other argument goes to `rest` (the engine's run options), in order.
    static GameOptions Parse(const std::vector<std::string>& args, std::vector<std::string>* rest = nullptr);
};

}  // namespace GameComponents
