/*
 * Converts theme kinds to names and back through one table, so both directions agree.
 */
#include "board_view/dot_theme_type.h"

#include <array>

namespace GameComponents {

namespace {
// A name's place is its enum value, so the order must follow DotThemeType.
constexpr std::array<std::string_view, kDotThemeTypeCount> kNames = {
    "NoneBorder0",     "NoneBorder1",      "Border",       "SmallLine",     "LetterNoneBorder",
    "LetterBorder",    "NumberNoneBorder", "NumberBorder", "BiaNoneBorder", "BiaBorder",
    "emojiNoneBorder", "emojiBorder",      "Neon"};
}  // namespace

std::string_view DotThemeTypeName(DotThemeType type) {
    const auto i = static_cast<std::int32_t>(type);
    // Values outside the table give an empty name.
    if (i < 0 || i >= kDotThemeTypeCount) return {};
    return kNames[static_cast<std::size_t>(i)];
}

std::optional<DotThemeType> DotThemeTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // The match is exact, including case: "emojiBorder" is found, "EmojiBorder" is not.
        if (kNames[i] == name) return static_cast<DotThemeType>(i);
    }
    return std::nullopt;
}

}  // namespace GameComponents
