/*
 * Turns the argument list into one GameOptions value in a single left-to-right pass, moving the
 * index past the values an option uses up. A malformed request is logged and kept in problems
 * while parsing goes on, and a later valid repeat of an option replaces the earlier value.
 * Arguments not known here go to the caller's list in their order. Some checks are left to the
 * code that opens the level, such as the side of an endless board.
 */
#include "main/game_options.h"

#include <algorithm>
#include <charconv>

#include "core/date_time.h"
#include "core/log.h"

namespace GameComponents {

namespace {

// The whole text must be one decimal int. from_chars stops at the first character it can't use, so
// "12x" is refused, as are "", " 5", "+5" and numbers too large for int. "-3" passes, so callers
// that need it test the sign. After a refusal out may already hold leading digits, 12 for "12x",
// and must not be used.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

GameOptions GameOptions::Parse(const std::vector<std::string>& args, std::vector<std::string>* rest) {
    GameOptions options;
    auto problem = [&](const std::string& line) {
        // The line goes in as an argument, not as the format, because it can hold text typed by
        // the user, braces included.
        Packs::Log::Warning("{0}", line);
        options.problems.push_back(line);
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--quit-after-win") {
            options.quitAfterWin = true;
        } else if (arg == "--pack") {
            if (!hasValue) {
                problem("Option --pack Needs A Pack Name");
                continue;
            }
            options.pack = args[++i];
        } else if (arg == "--state-out") {
            if (!hasValue) {
                problem("Option --state-out Needs A File");
                continue;
            }
            options.stateOut = args[++i];
        } else if (arg == "--leaderboard-service") {
            if (!hasValue) {
                problem("Option --leaderboard-service Needs An Address");
                continue;
            }
            options.leaderboardService = args[++i];
        } else if (arg == "--level-code") {
            if (!hasValue) {
                problem("Option --level-code Needs A Level Code");
                continue;
            }
            options.levelCode = args[++i];
        } else if (arg == "--endless") {
            int size = 0;
            if (i + 2 >= args.size() || !ParseInt(args[i + 2], size)) {
                problem("Option --endless Needs A Kind And A Size: square|hex SIZE");
                // An unusable request still asks for endless play: it is refused when play starts.
                options.endlessKind = hasValue ? args[i + 1] : std::string();
                // The kind is set even here, so LevelRequested() is true and the run starts in the
                // game scene; size 0 lies outside the allowed 5 to 15.
                options.endlessSize = 0;
                i = std::min(i + 2, args.size());
                continue;
            }
            options.endlessKind = args[i + 1];
            options.endlessSize = size;
            i += 2;
        } else if (arg == "--packs") {
            if (!hasValue) {
                problem("Option --packs Needs A File");
                continue;
            }
            options.packList = args[++i];
        } else if (arg == "--level") {
            int level = 0;
            if (!hasValue || !ParseInt(args[i + 1], level) || level < 0) {
                problem(
                    Packs::Format("Option --level Needs A Level Index: {0}", hasValue ? args[i + 1] : ""));
                // The bad value is skipped too, or the next turn would read it as an argument of
                // its own and hand it to rest.
                if (hasValue) ++i;
                continue;
            }
            options.level = level;
            ++i;
        } else if (arg == "--daily" || arg == "--weekly") {
            int index = 0;
            if (!hasValue || !ParseInt(args[i + 1], index) || index < 0) {
                problem(
                    Packs::Format("Option {0} Needs A Level Index: {1}", arg, hasValue ? args[i + 1] : ""));
                if (hasValue) ++i;
                continue;
            }
            (arg == "--daily" ? options.daily : options.weekly) = index;
            ++i;
        } else if (arg == "--time-trial") {
            int size = 0;
            // Length and size are taken together or not at all. Unlike --endless, a refused
            // request leaves its options unset, so it doesn't by itself count as a requested
            // level.
            const bool ok = i + 2 < args.size() &&
                            (args[i + 1] == "short" || args[i + 1] == "medium" || args[i + 1] == "long") &&
                            ParseInt(args[i + 2], size) && size > 0;
            if (!ok) {
                problem("Option --time-trial Needs short, medium or long And A Board Size");
                continue;
            }
            options.timeTrialLength = args[i + 1];
            options.timeTrialSize = size;
            i += 2;
        } else if (arg == "--screen") {
            const std::string name = hasValue ? args[i + 1] : "";
            if (name != "daily" && name != "weekly" && name != "time-trial" && name != "achievements") {
                problem(Packs::Format("Option --screen Needs daily, weekly, time-trial or achievements: {0}",
                                      name));
                if (hasValue) ++i;
                continue;
            }
            options.screen = name;
            ++i;
        } else if (arg == "--date") {
            const std::string text = hasValue ? args[i + 1] : "";
            std::string iso;
            // Both forms are filled up to seconds: "2024-03-05" becomes "2024-03-05T00:00:00", and
            // "2024-03-05T09:30" gains ":00". The parsed date must print back as the same text,
            // else it is refused.
            if (text.size() == 10) iso = text + "T00:00:00";
            if (text.size() == 16 && text[10] == 'T') iso = text + ":00";
            Packs::DateTime parsed;
            if (iso.empty() || !Packs::DateTime::TryParseIso(iso, parsed) || parsed.ToIsoString() != iso) {
                problem(Packs::Format("Option --date Needs YYYY-MM-DD Or YYYY-MM-DDTHH:MM: {0}", text));
                if (hasValue) ++i;
                continue;
            }
            options.date = iso;
            ++i;
        } else if (arg == "--drag") {
            if (!hasValue) {
                problem("Option --drag Needs Cell Ids");
                continue;
            }
            const std::string list = args[++i];
            std::vector<int> cells;
            std::size_t start = 0;
            bool ok = true;
            // The <= lets the loop see the empty piece after a last comma: "0,1," gives 0, 1 and
            // "", which ParseInt refuses, so the whole list is dropped. "0,1,2" ends at the
            // missing comma with three cells.
            while (start <= list.size()) {
                const std::size_t comma = list.find(',', start);
                const std::string piece =
                    list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                int id = 0;
                if (!ParseInt(piece, id) || id < 0) {
                    ok = false;
                    break;
                }
                cells.push_back(id);
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
            if (!ok) {
                problem(Packs::Format("Option --drag Needs Cell Ids Like 0,1,2: {0}", list));
                continue;
            }
            options.dragCells = cells;
        } else if (rest) {
            // An unknown option's value arrives here as a separate argument; without a list both
            // are dropped.
            rest->push_back(arg);
        }
    }
    return options;
}

}  // namespace GameComponents
