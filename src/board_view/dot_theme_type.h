#pragma once
// DotThemeType: the kinds of dot theme. A theme is named by the text of its kind ("LetterBorder"),
// and that text is what is stored as the current theme.

#include <cstdint>
#include <optional>
#include <string_view>

namespace GameComponents {

enum class DotThemeType : std::int32_t {
    NoneBorder0 = 0,
    NoneBorder1 = 1,
    Border = 2,
    SmallLine = 3,
    LetterNoneBorder = 4,
    LetterBorder = 5,
    NumberNoneBorder = 6,
    NumberBorder = 7,
    BiaNoneBorder = 8,
    BiaBorder = 9,
    emojiNoneBorder = 10,
    emojiBorder = 11,
    Neon = 12,
};

inline constexpr int kDotThemeTypeCount = 13;

// The kind's name ("NoneBorder0" … "Neon"); "" for a value outside the enumeration.
std::string_view DotThemeTypeName(DotThemeType type);
// The kind named exactly so, or nothing.
std::optional<DotThemeType> DotThemeTypeFromName(std::string_view name);

}  // namespace GameComponents
