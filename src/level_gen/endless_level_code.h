#pragma once
// EndlessLevelCode: the short code that names one generated endless level: the board kind, its size
// and the generator seed, e.g. "S7-2F9K1Q" (square 7×7) or "H12-0" (hexagonal 12×12). The seed is
// written in base 36 (digits and letters); letters may be typed in either case. The same code gives
// the same level on any machine.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "level_gen/grid_board.h"

namespace GameComponents {

struct EndlessLevelCode {
    static constexpr int kMinSize = 5;
    static constexpr int kMaxSize = 15;

    GridKind kind = GridKind::Square;
    int size = kMinSize;
    uint32_t seed = 0;

    std::string ToString() const;
    // nullopt with the reason in `error` when `text` is not a code of a board from kMinSize to kMaxSize.
    static std::optional<EndlessLevelCode> Parse(std::string_view text, std::string& error);

    bool operator==(const EndlessLevelCode&) const = default;
};

}  // namespace GameComponents
