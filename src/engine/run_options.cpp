/*
 * Turns the command line into a RunOptions value, or into an error text and no value. The
 * argc/argv overload copies the arguments into strings and hands them to the vector overload,
 * which walks them once from left to right and stops at the first bad one. Numbers must use up
 * their whole text, so trailing characters are rejected. When an option is repeated, the later
 * value wins.
 */
#include "engine/run_options.h"

#include <charconv>
#include <cmath>

#include "core/log.h"

namespace Packs {

namespace {
// stod stops at the first character it cannot use, so "0.5s" gives used 3 against size 4 and
// fails. It throws on text without a number or out of range, and it accepts "inf" and "nan", which
// isfinite turns away.
bool ParseDouble(const std::string& text, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}
bool ParseCount(const std::string& text, long long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

const char* RunOptions::Usage() {
    return "usage: pipework [--offscreen] [--fixed-step SECONDS] [--frames N] [--script FILE]\n"
           "                [--screenshot PATH] [--data-dir DIR] [--window WxH]";
}

// Splits at the first x, so "1280x720" gives 1280 and 720, while "1x2x3" fails on "2x3". The
// outputs are written only after both sides pass.
bool RunOptions::ParseWindowSize(const std::string& text, int& width, int& height) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    long long w = 0, h = 0;
    if (!ParseCount(text.substr(0, x), w) || !ParseCount(text.substr(x + 1), h)) return false;
    if (!ValidWindowSide(w) || !ValidWindowSide(h)) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

std::optional<RunOptions> RunOptions::Parse(int argc, char** argv, std::string& error) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program, not an option.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args, error);
}

std::optional<RunOptions> RunOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    RunOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = Format("{0} needs a value", a);
                return false;
            }
            // Advancing i here makes the loop skip the value. The value is taken as it stands,
            // even when it looks like an option: "--script --help" sets the path to "--help".
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--offscreen") {
            o.offscreen = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument later in the line still fails the
            // whole parse.
            o.help = true;
        } else if (a == "--fixed-step") {
            if (!value(v)) return std::nullopt;
            if (!ParseDouble(v, o.fixedStep) || o.fixedStep <= 0 || o.fixedStep > 1) {
                error = Format("--fixed-step needs seconds above 0 and at most 1, not {0}", v);
                return std::nullopt;
            }
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!ParseCount(v, o.frames) || o.frames <= 0) {
                error = Format("--frames needs a whole number above 0, not {0}", v);
                return std::nullopt;
            }
        } else if (a == "--script") {
            if (!value(o.scriptPath)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshotPath)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--window") {
            if (!value(v)) return std::nullopt;
            if (!ParseWindowSize(v, o.windowWidth, o.windowHeight)) {
                error = Format("--window needs WIDTHxHEIGHT in pixels, each from {0} to {1}, not {2}",
                               kMinWindowSide, kMaxWindowSide, v);
                return std::nullopt;
            }
        } else {
            error = Format("Unknown option {0}", a);
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace Packs
