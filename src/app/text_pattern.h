#pragma once
// TextPattern: the text operations of the localised labels: filling "{0}", "{1}" ... slots,
// numbers as the labels show them, upper case.

#include <string>
#include <string_view>
#include <vector>

namespace Packs {

struct TextPattern {
    // Every slot "{i}" (i from 0 to inputs − 1) replaced by input i, in one pass, so that an input
    // holding slot text is kept as it is. Slots without an input stay as written.
    static std::string Fill(std::string_view pattern, const std::vector<std::string>& inputs);
    // At most one decimal, none when it is zero: 2.5 → "2.5", 3 → "3", 2.46 → "2.5" (halves away
    // from zero).
    static std::string FormatDouble(double value);
    // Upper case of the ASCII letters; other characters (and UTF-8 sequences) unchanged.
    static std::string ToUpper(std::string_view text);
};

}  // namespace Packs
