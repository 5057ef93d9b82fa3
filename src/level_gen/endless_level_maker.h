#pragma once
// EndlessLevelMaker: makes the level of an endless level code with the generator at the settings of
// the shipped content (line-end moves while joining, and walls on the large boards that need them
// to stay within a dot theme's colours), and turns it into the game's level data: the level id is
// the code, the colours, dots and walls are those the pack texts would hold. Every level made is
// proven unique by the generator's solver; a seed the generator cannot make unique gives nothing.

#include <atomic>
#include <cstdint>
#include <optional>

#include "level_data/level_data.h"
#include "level_gen/endless_level_code.h"
#include "level_gen/level_generator.h"

namespace GameComponents {

struct EndlessLevel {
    EndlessLevelCode code;
    GameComponents::LevelData level;
};

class EndlessLevelMaker {
  public:
    // The pack id every endless level carries (no shipped pack uses it).
    static constexpr int kPackId = 990;

    static GeneratorOptions OptionsFor(GridKind kind, int size);

    // The level of exactly this code; nullopt when its seed gives no unique level. While *cancel
    // (optional, set by another thread) is true it gives up soon with nullopt.
    static std::optional<GameComponents::LevelData> Make(const EndlessLevelCode& code,
                                                         const std::atomic<bool>* cancel = nullptr);
    // The first seed from `code.seed` on (at most `tries` of them) that gives a level.
    static std::optional<EndlessLevel> MakeFrom(EndlessLevelCode code, int tries = 16,
                                                const std::atomic<bool>* cancel = nullptr);
};

}  // namespace GameComponents
