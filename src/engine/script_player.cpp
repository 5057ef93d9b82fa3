/*
 * Parses a text script into commands ordered by frame, then answers what happens on a given frame.
 * Load reads the file and passes its text to Parse, which builds the list. CanonicalizeKeys
 * rewrites key names in that list, so it must run before InjectInput if the canonical names are to
 * be queued. InjectInput feeds fingers, wheel, keys and text to Input, while screenshots, resizes
 * and quitting are read through their own queries. Those per-frame calls leave the list unchanged.
 */
#include "engine/script_player.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "core/bounded_file.h"
#include "core/log.h"
#include "engine/input.h"
#include "engine/run_options.h"

namespace Packs {

namespace {
// from_chars takes no leading space or plus sign and reports overflow as an error. The pointer
// check refuses leftovers such as "12a".
bool ToCount(const std::string& s, long long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
bool ToFloat(const std::string& s, float& out) {
    try {
        std::size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}
}  // namespace

std::optional<ScriptPlayer> ScriptPlayer::Parse(const std::string& text, std::string& error) {
    ScriptPlayer player;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // Captures number by reference, so the message carries the line being read when it fails. The
    // returned nullopt converts to Parse's empty result.
    auto fail = [&](const std::string& why) {
        error = Format("line {0}: {1}", number, why);
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++number;
        // A # starts a comment anywhere in the line, even inside typed text: "5 text a#b" types
        // only "a".
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        // Splitting on whitespace also drops the carriage return of a CRLF line ending. Blank and
        // comment-only lines end up with no words and are skipped, yet still count in the line
        // number.
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        ScriptCommand c;
        // Kept because sorting loses the file order, and CanonicalizeKeys still has to name the
        // line of a bad key.
        c.line = number;
        if (!ToCount(w[0], c.frame) || c.frame < 1)
            return fail("the frame must be a whole number from 1, not " + w[0]);
        if (w.size() < 2) return fail("a command must follow the frame");
        const std::string& verb = w[1];
        if (verb == "down" || verb == "move" || verb == "up") {
            c.kind = verb == "down" ? ScriptCommand::Kind::Down
                                    : (verb == "move" ? ScriptCommand::Kind::Move : ScriptCommand::Kind::Up);
            if (w.size() != 4 && w.size() != 5) return fail(verb + " needs X Y and an optional FINGER");
            if (!ToFloat(w[2], c.position.x) || !ToFloat(w[3], c.position.y))
                return fail("X and Y must be numbers of pixels");
            // Stays 0 when the fifth word is absent, so a script with one finger need not name it.
            long long finger = 0;
            if (w.size() == 5 && (!ToCount(w[4], finger) || finger < 0 || finger > 1000))
                return fail("FINGER must be a whole number from 0 to 1000, not " + w[4]);
            c.finger = static_cast<int>(finger);
        } else if (verb == "wheel") {
            c.kind = ScriptCommand::Kind::Wheel;
            if (w.size() != 6) return fail("wheel needs X Y DX DY");
            if (!ToFloat(w[2], c.position.x) || !ToFloat(w[3], c.position.y))
                return fail("X and Y must be numbers of pixels");
            if (!ToFloat(w[4], c.wheel.x) || !ToFloat(w[5], c.wheel.y))
                return fail("DX and DY must be numbers of notches");
        } else if (verb == "key") {
            c.kind = ScriptCommand::Kind::Key;
            if (w.size() < 3) return fail("key needs a NAME");
            for (std::size_t i = 2; i < w.size(); ++i) c.text += (i > 2 ? " " : "") + w[i];
        } else if (verb == "text") {
            c.kind = ScriptCommand::Kind::Text;
            if (w.size() < 3) return fail("text needs the TEXT to type");
            // Joins the words from the third on with single spaces, so "3 text a   b" types "a b":
            // runs of spaces are not kept.
            for (std::size_t i = 2; i < w.size(); ++i) c.text += (i > 2 ? " " : "") + w[i];
        } else if (verb == "screenshot") {
            c.kind = ScriptCommand::Kind::Screenshot;
            if (w.size() != 3) return fail("screenshot needs one PATH");
            c.text = w[2];
        } else if (verb == "resize") {
            c.kind = ScriptCommand::Kind::Resize;
            long long width = 0, height = 0;
            // The sides are range-checked as long long, before the casts to int below, so a huge
            // number is refused rather than narrowed.
            if (w.size() != 4 || !ToCount(w[2], width) || !ToCount(w[3], height) ||
                !RunOptions::ValidWindowSide(width) || !RunOptions::ValidWindowSide(height)) {
                return fail(Format("resize needs W H in pixels, each from {0} to {1}",
                                   RunOptions::kMinWindowSide, RunOptions::kMaxWindowSide));
            }
            c.width = static_cast<int>(width);
            c.height = static_cast<int>(height);
        } else if (verb == "quit") {
            c.kind = ScriptCommand::Kind::Quit;
            if (w.size() != 2) return fail("quit takes nothing after it");
        } else {
            return fail("unknown command " + verb);
        }
        player.commands_.push_back(std::move(c));
    }
    // Lines may come in any frame order. The sort must be stable so that commands of one frame
    // keep their file order, such as a down before its up. LastFrame relies on this order too.
    std::stable_sort(player.commands_.begin(), player.commands_.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
    return player;
}

std::optional<ScriptPlayer> ScriptPlayer::Load(const std::string& path, std::string& error) {
    std::string text;
    std::string why;
    if (!ReadBoundedFile(path, kMaxBytes, text, why)) {
        error = Format("cannot read {0}: {1}", path, why);
        return std::nullopt;
    }
    auto player = Parse(text, why);
    if (!player) error = Format("{0} {1}", path, why);
    return player;
}

// Scans the whole list instead of keeping a cursor, so it holds no state: calling it twice for one
// frame queues that frame's input twice.
void ScriptPlayer::InjectInput(long long frame, Input& input) const {
    for (const auto& c : commands_) {
        if (c.frame != frame) continue;
        switch (c.kind) {
            case ScriptCommand::Kind::Down:
                input.QueueFinger(FingerAction::Down, c.finger, c.position);
                break;
            case ScriptCommand::Kind::Move:
                input.QueueFinger(FingerAction::Move, c.finger, c.position);
                break;
            case ScriptCommand::Kind::Up:
                input.QueueFinger(FingerAction::Up, c.finger, c.position);
                break;
            case ScriptCommand::Kind::Wheel:
                input.QueueWheel(c.wheel, c.position);
                break;
            case ScriptCommand::Kind::Key:
                input.QueueKey(c.text);
                break;
            case ScriptCommand::Kind::Text:
                input.QueueText(c.text);
                break;
            // Screenshot, Resize and Quit are not input; ScreenshotsAt, ResizeAt and QuitsAt
            // report them.
            default:
                break;
        }
    }
}

std::vector<std::string> ScriptPlayer::ScreenshotsAt(long long frame) const {
    std::vector<std::string> out;
    for (const auto& c : commands_)
        if (c.frame == frame && c.kind == ScriptCommand::Kind::Screenshot) out.push_back(c.text);
    return out;
}

bool ScriptPlayer::QuitsAt(long long frame) const {
    return std::any_of(commands_.begin(), commands_.end(), [&](const ScriptCommand& c) {
        return c.frame == frame && c.kind == ScriptCommand::Kind::Quit;
    });
}

// When a frame holds several resizes, the last one in the file wins; nullopt means the frame has
// none.
std::optional<WindowSize> ScriptPlayer::ResizeAt(long long frame) const {
    std::optional<WindowSize> out;
    for (const auto& c : commands_)
        if (c.frame == frame && c.kind == ScriptCommand::Kind::Resize) out = WindowSize{c.width, c.height};
    return out;
}

// Works in frame order, so the error names the earliest bad key by frame, not by line. On failure
// the keys before it have already been renamed.
bool ScriptPlayer::CanonicalizeKeys(const KeyNamer& canonical, std::string& error) {
    for (auto& c : commands_) {
        if (c.kind != ScriptCommand::Kind::Key) continue;
        std::optional<std::string> name = canonical(c.text);
        if (!name) {
            error = Format("line {0}: unknown key {1}", c.line, c.text);
            return false;
        }
        c.text = std::move(*name);
    }
    return true;
}

// The list is sorted, so the last command has the highest frame. Frames start at 1, which leaves 0
// to mean an empty script.
long long ScriptPlayer::LastFrame() const {
    return commands_.empty() ? 0 : commands_.back().frame;
}

}  // namespace Packs
