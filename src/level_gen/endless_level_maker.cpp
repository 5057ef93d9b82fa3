#include "level_gen/endless_level_maker.h"

#include <algorithm>
#include <array>

#include "level_data/pack_text_parser.h"
#include "level_gen/pack_writer.h"

namespace GameComponents {

namespace {

// Walls of the boards from 10 on; smaller ones need none. Square boards follow the shipped large
// packs. Hexagonal boards are shipped up to 11 without walls; above that they take more walls than
// square ones (without them the generator needs many times more attempts per unique level).
constexpr std::array<int, 6> kLargeWalls = {0, 3, 6, 12, 20, 30};
constexpr std::array<int, 6> kLargeHexWalls = {0, 0, 20, 40, 60, 90};
constexpr int kShifts = 20;

}  // namespace

GeneratorOptions EndlessLevelMaker::OptionsFor(GridKind kind, int size) {
    GeneratorOptions options;
    options.kind = kind;
    options.cols = size;
    options.rows = size;
    options.shiftBudget = kShifts;
    // Square boards come several times sooner when the other solutions to rule out are taken from
    // redraws; on hexagonal boards such small ones lead to many more walls and cuts, which is slower.
    options.redraws = kind == GridKind::Square ? Redraws::All : Redraws::Joins;
    if (size >= 10) {
        const std::size_t at = static_cast<std::size_t>(std::min(size, 15) - 10);
        options.walls = kind == GridKind::Hexa ? kLargeHexWalls[at] : kLargeWalls[at];
    }
    return options;
}

std::optional<GameComponents::LevelData> EndlessLevelMaker::Make(const EndlessLevelCode& code,
                                                                 const std::atomic<bool>* cancel) {
    if (code.size < EndlessLevelCode::kMinSize || code.size > EndlessLevelCode::kMaxSize) return std::nullopt;
    const LevelGenerator generator(OptionsFor(code.kind, code.size));
    std::optional<GeneratedLevel> made = generator.Generate(code.seed, cancel);
    if (!made) return std::nullopt;
    PackLevel level;
    level.id = code.ToString();
    level.page = 0;
    level.board = std::move(made->board);
    level.paths = std::move(made->paths);
    auto parsed =
        GameComponents::PackTextParser::ParseLevels("[" + PackWriter::LevelObject(level) + "]", kPackId);
    if (!parsed.ok || parsed.levels.size() != 1) return std::nullopt;
    return std::move(parsed.levels.front());
}

std::optional<EndlessLevel> EndlessLevelMaker::MakeFrom(EndlessLevelCode code, int tries,
                                                        const std::atomic<bool>* cancel) {
    for (int i = 0; i < tries; ++i) {
        if (cancel && cancel->load(std::memory_order_relaxed)) return std::nullopt;
        if (auto level = Make(code, cancel)) return EndlessLevel{code, std::move(*level)};
        ++code.seed;
    }
    return std::nullopt;
}

}  // namespace GameComponents
