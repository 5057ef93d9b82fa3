/*
 * Converts colours to hex text and back, one byte per channel. Alpha is read but not written, so a
 * colour sent through both comes back opaque.
 */
#include "core/my_color_util.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Packs {

namespace {
int Channel(float v) {
    if (std::isnan(v)) return 0;  // a stored colour may carry NaN; converting it to int is undefined
    // The cast drops the fraction: 0.5 gives 127.5, then 127, printed as 7F.
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f);
}
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string MyColorUtil::ToRGBHex(const Color& color) {
    // Seven characters and the terminator fill this exactly, as Channel stays within two hex
    // digits.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", Channel(color.r), Channel(color.g),
                  Channel(color.b));
    return buffer;
}

std::optional<Color> MyColorUtil::FromRGBHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 1 and keeps that value when only six digits are given.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        int hi = HexDigit(text[2 * i]);
        int lo = HexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace Packs
