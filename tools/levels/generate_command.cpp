// pipework-levels generate: makes a board of unique levels (one page of a pack), in parallel,
// deterministic for a seed whatever the thread count, ordered easy to hard.
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "command.h"
#include "level_gen/level_generator.h"
#include "level_gen/pack_writer.h"

namespace {

struct Args {
    GameComponents::GeneratorOptions gen;
    int count = 0;
    uint64_t seed = 0;
    // Needed because 0 is a valid seed and cannot mark a missing one.
    bool haveSeed = false;
    std::string out;
    std::string pack;
    int page = 0;
    std::string idPrefix;
    bool append = false;
    // 0 lets RunGenerate choose from the machine's thread count.
    int threads = 0;
};

const char* kUsage =
    "usage: pipework-levels generate --kind square|hex --size WxH [--walls N] [--holes N] --count N --seed "
    "S\n"
    "                                --out DIR [--pack NAME] [--page P] [--id-prefix TEXT] [--append]\n"
    "                                [--colors MIN-MAX] [--shifts N] [--threads N] [--redraws "
    "none|joins|all]\n"
    "  --redraws  where other solutions are first looked for by redrawing a few cells: none, joins\n"
    "             (default; the same levels as none, sooner) or all (sooner still, other levels)\n";

// Two whole numbers joined by `sep`, each from 0 to kPairMost (larger ones would not fit an int
// and are refused rather than wrapped).
constexpr long long kPairMost = 1000000;
// Splits at the first separator: "10x8" gives 10 and 8, while "10x8x2" is refused because "8x2" is
// not a whole number. a and b are written only when both parts are good.
bool ParsePair(const std::string& s, char sep, int& a, int& b) {
    const size_t at = s.find(sep);
    long long x = 0, y = 0;
    if (at == std::string::npos || !Tools::ParseWholeNumber(s.substr(0, at), 0, kPairMost, x) ||
        !Tools::ParseWholeNumber(s.substr(at + 1), 0, kPairMost, y))
        return false;
    a = static_cast<int>(x);
    b = static_cast<int>(y);
    return true;
}

// The whole-number options and the values each takes. The upper bounds keep a mistyped value from
// wrapping around or from asking for more levels, threads or work than any pack needs.
struct NumberOption {
    const char* name;
    long long least;
    long long most;
};
// The bounds also make the casts to int in ParseArgs lossless. --seed goes up to LLONG_MAX, the
// most ParseWholeNumber can return, and is kept as 64 bits.
constexpr NumberOption kNumberOptions[] = {
    {"--walls", 0, 10000}, {"--holes", 0, 10000},   {"--count", 1, 10000}, {"--seed", 0, LLONG_MAX},
    {"--page", 0, 9999},   {"--shifts", 0, 100000}, {"--threads", 0, 256},
};

// nullptr means the name is not a number option, which ParseArgs then reports as unknown.
const NumberOption* FindNumberOption(const std::string& name) {
    for (const NumberOption& option : kNumberOptions) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

bool ParseArgs(const std::vector<std::string>& argv, Args& a, std::string& error) {
    bool haveKind = false, haveSize = false;
    for (size_t i = 0; i < argv.size(); ++i) {
        const std::string& k = argv[i];
        if (k == "--append") {
            a.append = true;
            continue;
        }
        if (k == "--redraws") {
            if (i + 1 >= argv.size() ||
                (argv[i + 1] != "none" && argv[i + 1] != "joins" && argv[i + 1] != "all")) {
                error = "--redraws must be none, joins or all";
                return false;
            }
            const std::string& v = argv[++i];
            a.gen.redraws = v == "none"    ? GameComponents::Redraws::None
                            : v == "joins" ? GameComponents::Redraws::Joins
                                           : GameComponents::Redraws::All;
            continue;
        }
        if (i + 1 >= argv.size()) {
            error = "missing value after " + k;
            return false;
        }
        const std::string& v = argv[++i];
        long long n = 0;
        if (k == "--kind") {
            if (v != "square" && v != "hex") {
                error = "--kind must be square or hex";
                return false;
            }
            a.gen.kind = v == "hex" ? GameComponents::GridKind::Hexa : GameComponents::GridKind::Square;
            haveKind = true;
        } else if (k == "--size") {
            if (!ParsePair(v, 'x', a.gen.cols, a.gen.rows) || a.gen.cols < 2 || a.gen.rows < 2 ||
                a.gen.cols > 30 || a.gen.rows > 30) {
                error = "--size must be WxH with sides from 2 to 30";
                return false;
            }
            haveSize = true;
        } else if (k == "--colors") {
            if (!ParsePair(v, '-', a.gen.minColors, a.gen.maxColors) || a.gen.minColors < 1 ||
                a.gen.maxColors < a.gen.minColors) {
                error = "--colors must be MIN-MAX";
                return false;
            }
        } else if (k == "--out") {
            a.out = v;
        } else if (k == "--pack") {
            a.pack = v;
        } else if (k == "--id-prefix") {
            a.idPrefix = v;
        } else if (const NumberOption* option = FindNumberOption(k)) {
            if (!Tools::ParseWholeNumber(v, option->least, option->most, n)) {
                error = std::string(k) + " must be a whole number from " + std::to_string(option->least) +
                        " to " + std::to_string(option->most) + ", not '" + v + "'";
                return false;
            }
            if (k == "--walls") {
                a.gen.walls = static_cast<int>(n);
            } else if (k == "--holes") {
                a.gen.holes = static_cast<int>(n);
            } else if (k == "--count") {
                a.count = static_cast<int>(n);
            } else if (k == "--seed") {
                a.seed = static_cast<uint64_t>(n);
                a.haveSeed = true;
            } else if (k == "--page") {
                a.page = static_cast<int>(n);
            } else if (k == "--shifts") {
                a.gen.shiftBudget = static_cast<int>(n);
            } else if (k == "--threads") {
                a.threads = static_cast<int>(n);
            }
        } else {
            error = "unknown option " + k;
            return false;
        }
    }
    if (!haveKind || !haveSize || a.count <= 0 || !a.haveSeed || a.out.empty()) {
        error = "--kind, --size, --count (above 0), --seed and --out are required";
        return false;
    }
    if (a.gen.holes >= a.gen.cols * a.gen.rows / 2) {
        error = "too many holes for the board";
        return false;
    }
    // Every line holds at least two cells.
    if (a.gen.maxColors > a.gen.cols * a.gen.rows / 2) {
        error = "--colors: at most " + std::to_string(a.gen.cols * a.gen.rows / 2) + " colours fit a " +
                std::to_string(a.gen.cols) + "x" + std::to_string(a.gen.rows) + " board";
        return false;
    }
    const auto badChar = [](char c) {
        return c == ',' || c == '|' || c == '"' || c == '\\' || c == '/' || c <= ' ';
    };
    if (std::any_of(a.pack.begin(), a.pack.end(), badChar) ||
        std::any_of(a.idPrefix.begin(), a.idPrefix.end(), badChar)) {
        error = "--pack and --id-prefix may not hold spaces, commas, bars, quotes or slashes";
        return false;
    }
    if (a.pack.empty()) {
        a.pack = std::string(a.gen.kind == GameComponents::GridKind::Hexa ? "hex" : "square") +
                 std::to_string(a.gen.cols) + "x" + std::to_string(a.gen.rows);
    }
    if (a.idPrefix.empty()) a.idPrefix = a.pack + "-" + std::to_string(a.page) + "-";
    return true;
}

// Redrawn in place on a terminal; elsewhere (logs) one line per quarter.
class ProgressBar {
  public:
    // Progress goes to stderr, so stdout keeps only the final summary. The first Draw shows an
    // empty bar before any level is done.
    explicit ProgressBar(int total) : total_(total), tty_(isatty(fileno(stderr)) != 0) { Draw(0); }
    void Step(int done) { Draw(done); }
    void Done() {
        // Ends the line that was being redrawn, so later output starts on a fresh one.
        if (tty_) std::fputc('\n', stderr);
    }

  private:
    void Draw(int done) {
        constexpr int kWidth = 40;
        // Rounds down: 25 of 200 gives 25 * 40 / 200 = 5 marks. A total of 0 counts as full, which
        // avoids dividing by zero.
        const int filled = total_ ? done * kWidth / total_ : kWidth;
        // Skips steps that would not lengthen the bar, such as 26 of 200, still 5 marks. The last
        // step is always let through so that the final count is shown.
        if (filled == lastFilled_ && done != total_) return;
        lastFilled_ = filled;
        // Prints only at lengths 0, 10, 20, 30 and 40. Small totals can jump over some: 3 levels
        // give 0, 13, 26 and 40, so only the first and last are printed.
        if (!tty_ && filled % (kWidth / 4) != 0) return;
        // The carriage return puts the next bar over the previous one; logs get a newline instead.
        std::fprintf(stderr, "%s[%s%s] %d/%d%s", tty_ ? "\r" : "",
                     std::string(static_cast<size_t>(filled), '#').c_str(),
                     std::string(static_cast<size_t>(kWidth - filled), ' ').c_str(), done, total_,
                     tty_ ? "" : "\n");
        std::fflush(stderr);
    }
    int total_;
    bool tty_;
    // No real length is -1, so the first Draw is not taken for a repeat.
    int lastFilled_ = -1;
};

int RunGenerate(const std::vector<std::string>& argv) {
    Args a;
    std::string error;
    if (!ParseArgs(argv, a, error)) {
        std::fprintf(stderr, "generate: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    std::vector<GameComponents::PackLevel> levels;
    const std::string jsonPath = (std::filesystem::path(a.out) / (a.pack + ".json")).string();
    if (a.append && std::filesystem::exists(jsonPath) &&
        !GameComponents::PackReader::ReadFile(jsonPath, levels, error)) {
        std::fprintf(stderr, "generate: %s\n", error.c_str());
        return 2;
    }
    for (const auto& l : levels) {
        if (l.page == a.page) {
            std::fprintf(stderr, "generate: %s already holds page %d\n", jsonPath.c_str(), a.page);
            return 2;
        }
    }

    const GameComponents::LevelGenerator generator(a.gen);
    const int threads = std::max(
        1, a.threads > 0 ? a.threads : std::min(8, static_cast<int>(std::thread::hardware_concurrency())));
    ProgressBar bar(a.count);
    const auto start = std::chrono::steady_clock::now();
    const auto made = generator.GenerateMany(a.count, a.seed, threads, [&](int done) { bar.Step(done); });
    bar.Done();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::vector<int> order;
    for (int i = 0; i < a.count; ++i) {
        if (made[i]) order.push_back(i);
    }
    if (static_cast<int>(order.size()) < a.count) {
        std::fprintf(stderr, "generate: %d of %d levels could not be made unique within the attempt limit\n",
                     a.count - static_cast<int>(order.size()), a.count);
        return 1;
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](int x, int y) { return made[x]->difficulty < made[y]->difficulty; });
    int minColors = 1 << 30, maxColors = 0;
    long totalColors = 0, attempts = 0;
    for (size_t n = 0; n < order.size(); ++n) {
        const auto& g = *made[order[n]];
        char number[32];
        std::snprintf(number, sizeof number, "%03zu", n + 1);
        levels.push_back({a.idPrefix + number, a.page, g.board, g.paths});
        const int colors = static_cast<int>(g.paths.size());
        minColors = std::min(minColors, colors);
        maxColors = std::max(maxColors, colors);
        totalColors += colors;
        attempts += g.attempts;
    }
    if (!GameComponents::PackWriter::Write(a.out, a.pack, levels, error)) {
        std::fprintf(stderr, "generate: %s\n", error.c_str());
        return 1;
    }
    std::printf(
        "%s page %d: %d levels %dx%d %s, colours %d-%d (mean %.1f), difficulty %lld-%lld, "
        "%.1f attempts per level, %.2f levels/s on %d threads\n",
        a.pack.c_str(), a.page, a.count, a.gen.cols, a.gen.rows,
        a.gen.kind == GameComponents::GridKind::Hexa ? "hex" : "square", minColors, maxColors,
        static_cast<double>(totalColors) / a.count, static_cast<long long>(made[order.front()]->difficulty),
        static_cast<long long>(made[order.back()]->difficulty), static_cast<double>(attempts) / a.count,
        a.count / seconds, threads);
    return 0;
}

// Constructing this object adds the command to Commands(). Being in the unnamed namespace, the
// name reg does not clash with the same name in another command's source.
const Tools::CommandRegistrar reg{
    "generate", "generate --kind square|hex --size WxH [--walls N] [--holes N] --count N --seed S --out DIR",
    "make a board of unique levels into DIR/PACK.txt and .json", &RunGenerate};

}  // namespace
