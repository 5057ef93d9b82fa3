#pragma once
// GameOptions: the game's own command-line options (the engine reads its own: --offscreen,
// --fixed-step, --frames, --script, --screenshot, --data-dir).
//   --pack NAME         open the pack whose string id (the name of its index text) is NAME
//   --level INDEX       the level's 0-based position in that pack (0 when absent)
//   --autoplay          play the open level's solution through synthetic fingers, one cell a frame
//   --quit-after-win    quit after the win sequence; the exit status tells whether the level was won
//   --drag CELLS        drag one finger through the listed cell ids ("0,1,2") once the level is open
//   --state-out FILE    at exit, write the run's state as one JSON object to FILE
//   --level-code CODE   play the endless level of this code (then more of its kind and size)
//   --endless KIND SIZE play endless levels: KIND square or hex, SIZE a side from 5 to 15
//   --packs FILE        read the pack list from FILE instead of assets/config/packs.json; its pack
//                       paths are relative to the folder of FILE (tests)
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
    // Endless play, checked when it starts: a level code, or a board kind and side.
    std::optional<std::string> levelCode;
    std::optional<std::string> endlessKind;
    int endlessSize = 0;
    // Where to write the run's state (scene, popups, mode, level, values) as JSON at exit.
    std::optional<std::string> stateOut;
    // Lines describing malformed values (already logged).
    std::vector<std::string> problems;

    // Reads our options; every other argument goes to `rest` (the engine's run options), in order.
    static GameOptions Parse(const std::vector<std::string>& args, std::vector<std::string>* rest = nullptr);
};

}  // namespace GameComponents
