#pragma once
// TextKey: the name of one text of the text catalogue, as code names it (see TextKeys).

#include <string_view>

namespace Packs {

struct TextKey {
    std::string_view name;
    constexpr explicit TextKey(std::string_view n) : name(n) {}
    constexpr bool operator==(const TextKey&) const = default;
};

}  // namespace Packs
