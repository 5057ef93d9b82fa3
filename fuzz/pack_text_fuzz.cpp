// libFuzzer target: the level pack reader. The first byte picks the text: odd feeds the rest as an
// index text, even as a level text; every level read is then normalised and its solution lines
// worked out, as opening it in the game does.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "level_data/pack_text_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using GameComponents::PackTextParser;
    if (size == 0) return 0;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        auto index = PackTextParser::ParseIndex(text);
        (void)index;
        return 0;
    }
    auto result = PackTextParser::ParseLevels(text, 7);
    if (!result.ok) {
        if (result.error.empty() || !result.levels.empty()) {
            std::fprintf(stderr, "refused without a reason or with levels\n");
            std::abort();
        }
        return 0;
    }
    for (auto& level : result.levels) {
        level.ReNormalize();
        for (int colour : level.idLineColors) (void)level.GetLineCellIdsByColorIndex(colour);
        for (const auto& cell : level.cells) (void)level.FindCell(cell.id);
    }
    return 0;
}
