#pragma once
// ScriptPlayer: scripted input for headless runs. One command per line; frames count from 1
// (the first frame the loop runs); '#' starts a comment.
//   FRAME down|move|up X Y [FINGER]   a finger event in window pixels (origin top-left), finger 0 by default
//   FRAME key NAME                    a key press ("Escape", "AC Back" …)
//   FRAME screenshot PATH             save that frame as a PNG once it is drawn
//   FRAME quit                        quit after that frame
// Input of a frame reaches the engine before that frame's update.

#include <optional>
#include <string>
#include <vector>

#include "core/vector2.h"

namespace Packs {

class Input;

struct ScriptCommand {
    enum class Kind { Down, Move, Up, Key, Screenshot, Quit };
    long long frame = 0;
    Kind kind = Kind::Down;
    Vector2 position;
    int finger = 0;
    std::string text;  // key name or screenshot path
};

class ScriptPlayer {
  public:
    // Parses a script; on the first bad line returns nullopt with "line N: reason" in `error`.
    static std::optional<ScriptPlayer> Parse(const std::string& text, std::string& error);
    static std::optional<ScriptPlayer> Load(const std::string& path, std::string& error);

    // Queues the frame's finger and key events.
    void InjectInput(long long frame, Input& input) const;
    std::vector<std::string> ScreenshotsAt(long long frame) const;
    bool QuitsAt(long long frame) const;
    // The last frame any command names.
    long long LastFrame() const;
    const std::vector<ScriptCommand>& Commands() const { return commands_; }

  private:
    std::vector<ScriptCommand> commands_;  // by frame, then line order
};

}  // namespace Packs
