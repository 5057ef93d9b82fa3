#pragma once
// ScriptPlayer: scripted input for headless runs. One command per line; frames count from 1
// (the first frame the loop runs); '#' starts a comment.
//   FRAME down|move|up X Y [FINGER]   a finger event in window pixels (origin top-left), finger 0 by default
//   FRAME key NAME                    a key press: a key name as the window reports it ("Escape",
//                                     "F11", "Tab", "Return", "Left", "A", "AC Back" …), in any
//                                     case, optionally after "Ctrl+", "Alt+" and "Shift+"
//   FRAME wheel X Y DX DY             a wheel / touchpad scroll at X Y (window pixels) by DX DY notches
//                                     (fractions allowed; DX right, DY away from the player)
//   FRAME text TEXT                   typed text (UTF-8; words joined by single blanks)
//   FRAME resize W H                  resize the window to W×H pixels before that frame
//   FRAME screenshot PATH             save that frame as a PNG once it is drawn
//   FRAME quit                        quit after that frame
// Input of a frame reaches the engine before that frame's update.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/vector2.h"

namespace Packs {

class Input;

struct ScriptCommand {
    enum class Kind { Down, Move, Up, Key, Text, Screenshot, Quit, Resize, Wheel };
    long long frame = 0;
    Kind kind = Kind::Down;
    Vector2 position;
    int finger = 0;
    Vector2 wheel;     // notches, for a wheel command
    std::string text;  // key name or screenshot path
    int width = 0;     // resize
    int height = 0;
    int line = 0;  // of the script text, for messages
};

struct WindowSize {
    int width = 0;
    int height = 0;
};

class ScriptPlayer {
  public:
    // Parses a script; on the first bad line returns nullopt with "line N: reason" in `error`.
    static std::optional<ScriptPlayer> Parse(const std::string& text, std::string& error);
    // Reads and parses a script file: only a regular file of at most kMaxBytes (a FIFO or a device is
    // refused with "cannot read PATH: reason" instead of blocking or filling the memory).
    static std::optional<ScriptPlayer> Load(const std::string& path, std::string& error);
    static constexpr std::size_t kMaxBytes = 4u << 20;

    // Queues the frame's finger and key events.
    void InjectInput(long long frame, Input& input) const;
    std::vector<std::string> ScreenshotsAt(long long frame) const;
    bool QuitsAt(long long frame) const;
    // The last resize the frame asks for, if any.
    std::optional<WindowSize> ResizeAt(long long frame) const;
    // Rewrites every key name into the form `canonical` gives (the window's own names); on the
    // first name it refuses (nullopt) returns false with "line N: unknown key NAME" in `error`.
    using KeyNamer = std::function<std::optional<std::string>(const std::string&)>;
    bool CanonicalizeKeys(const KeyNamer& canonical, std::string& error);
    // The last frame any command names.
    long long LastFrame() const;
    const std::vector<ScriptCommand>& Commands() const { return commands_; }

  private:
    std::vector<ScriptCommand> commands_;  // by frame, then line order
};

}  // namespace Packs
