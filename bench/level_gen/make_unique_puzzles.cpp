// Makes plain-text benchmark puzzles with exactly one solution, by the level generator (which
// proves each level unique with the SAT solver), for square boards of any size without walls.
// Deterministic: puzzle i of a run comes from (seed, i) whatever the thread count.
//
//   make_unique_puzzles COLSxROWS MIN_COLORS-MAX_COLORS COUNT SEED THREADS OUT_PREFIX [SHIFTS [CONFLICTS]]
//
// writes OUT_PREFIX_01.txt, OUT_PREFIX_02.txt, ... (levels that could not be made are skipped).

#include <cstdio>
#include <cstdlib>
#include <string>

#include "level_gen/level_generator.h"

namespace {

constexpr char kSymbols[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string Text(const Packs::GeneratedLevel& level) {
    const Packs::GridBoard& b = level.board;
    std::string grid(static_cast<size_t>(b.CellCount()), '.');
    for (size_t k = 0; k < level.paths.size(); ++k) {
        grid[level.paths[k].front()] = grid[level.paths[k].back()] = kSymbols[k];
    }
    std::string out;
    for (int r = 0; r < b.Rows(); ++r) out += grid.substr(static_cast<size_t>(r * b.Cols()), b.Cols()) + "\n";
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    Packs::GeneratorOptions o;
    int count = 0, threads = 1;
    unsigned long long seed = 0;
    if (argc < 7 || std::sscanf(argv[1], "%dx%d", &o.cols, &o.rows) != 2 ||
        std::sscanf(argv[2], "%d-%d", &o.minColors, &o.maxColors) != 2 || (count = std::atoi(argv[3])) <= 0 ||
        std::sscanf(argv[4], "%llu", &seed) != 1 || (threads = std::atoi(argv[5])) <= 0 ||
        o.maxColors > static_cast<int>(sizeof kSymbols) - 1 || o.minColors < 1 || o.maxColors < o.minColors) {
        std::fprintf(stderr,
                     "usage: make_unique_puzzles COLSxROWS MIN-MAX COUNT SEED THREADS OUT_PREFIX [SHIFTS [CONFLICTS]]\n"
                     "       (at most %zu colours)\n",
                     sizeof kSymbols - 1);
        return 2;
    }
    o.shiftBudget = argc > 7 ? std::atoi(argv[7]) : 20;
    if (argc > 8) o.conflictLimit = std::atoll(argv[8]);
    const Packs::LevelGenerator generator(o);
    const auto made = generator.GenerateMany(count, seed, threads, [&](int done) {
        std::fprintf(stderr, "%d/%d\n", done, count);
    });
    int written = 0;
    for (const auto& level : made) {
        if (!level) continue;
        char name[512];
        std::snprintf(name, sizeof name, "%s_%02d.txt", argv[6], ++written);
        FILE* f = std::fopen(name, "w");
        if (!f) {
            std::fprintf(stderr, "cannot write %s\n", name);
            return 1;
        }
        std::fputs(Text(*level).c_str(), f);
        std::fclose(f);
        std::printf("%s %zu colours, %d attempts\n", name, level->paths.size(), level->attempts);
    }
    return written == count ? 0 : 1;
}
