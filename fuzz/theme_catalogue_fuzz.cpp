// libFuzzer target: the theme catalogue (assets/config/themes.json).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board_view/theme_catalogue.h"
#include "quiet_log.h"

// Parses the input as a theme catalogue and, even when the parse fails, walks the dot themes it
// left behind.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GameComponents::ThemeCatalogue catalogue;
    (void)catalogue.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& theme : catalogue.dotThemes) (void)theme;
    return 0;
}
