/*
 * Answers colour and picture lookups, clamping indices so that out-of-range ones reuse the nearest
 * end entry.
 */
#include "board_view/dot_theme.h"

#include <algorithm>

namespace GameComponents {

namespace {
// The list must not be empty: both callers check first. With five entries, index 7 gives entry 4
// and -1 gives entry 0.
template <typename T>
const T& Clamped(const std::vector<T>& list, int index) {
    const int last = static_cast<int>(list.size()) - 1;
    return list[static_cast<std::size_t>(std::clamp(index, 0, last))];
}
}  // namespace

Packs::Color DotTheme::color(int index) const {
    if (colors.empty()) return Packs::Color::White();
    return Clamped(colors, index);
}

const std::string& DotTheme::GetDotSprite(int index) const {
    if (isDefaultCircleDot()) return dotDefault;
    return Clamped(dots, index);
}

}  // namespace GameComponents
