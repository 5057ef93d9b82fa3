// libFuzzer target: the board view configuration (assets/config/board_view.json).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board_view/board_view_config.h"
#include "quiet_log.h"

// Parses the input as a board view configuration and, whatever the parse returns, looks up each
// field the configuration then holds plus one fixed name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GameComponents::BoardViewConfig config;
    (void)config.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& [field, key] : config.keys) (void)config.KeyOf(field);
    (void)config.KeyOf("isEnableLetter");
    return 0;
}
