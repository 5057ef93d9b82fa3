/*
 * Provides stateless string helpers. Fill copies the pattern from left to right, replacing
 * recognised slots, while FormatDouble rounds to whole tenths and then works in integers.
 */
#include "app/text_pattern.h"

#include <cmath>
#include <cstdio>

namespace Packs {

std::string TextPattern::Fill(std::string_view pattern, const std::vector<std::string>& inputs) {
    std::string out;
    out.reserve(pattern.size());
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == '{') {
            const std::size_t close = pattern.find('}', i + 1);
            // Requires one to nine characters between the braces, so "{}" is plain text and the
            // index cannot overflow.
            if (close != std::string_view::npos && close > i + 1 && close - i - 1 <= 9) {
                bool digits = true;
                std::size_t index = 0;
                for (std::size_t k = i + 1; k < close; ++k) {
                    if (pattern[k] < '0' || pattern[k] > '9') {
                        digits = false;
                        break;
                    }
                    index = index * 10 + static_cast<std::size_t>(pattern[k] - '0');
                }
                // "{01}" is not the slot of input 1: a slot is the decimal number as written.
                const bool canonical = digits && (close - i - 1 == 1 || pattern[i + 1] != '0');
                if (canonical && index < inputs.size()) {
                    out += inputs[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only one character is copied, so scanning resumes right after a rejected brace: "{{0}"
        // with input "a" gives "{a".
        out += pattern[i];
        ++i;
    }
    return out;
}

std::string TextPattern::FormatDouble(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const double tenths = std::round(value * 10.0);  // halves away from zero
    // Catches negative zero too: -0.04 rounds to -0 tenths and shows "0".
    if (tenths == 0) return "0";
    char buffer[64];
    // Keeps the cast below within the range of long long; numbers this large are printed without
    // decimals.
    if (std::fabs(tenths) >= 1e17) {
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
        return buffer;
    }
    const long long whole = static_cast<long long>(tenths);
    const long long integral = whole / 10;
    const long long decimal = std::llabs(whole % 10);
    // Integer division loses the sign when the whole part is zero: -0.5 is -5 tenths, giving 0 and
    // 5, so the minus is added here. For -2.5 the whole part -2 already carries it.
    const char* sign = (whole < 0 && integral == 0) ? "-" : "";
    if (decimal == 0) {
        std::snprintf(buffer, sizeof buffer, "%s%lld", sign, integral);
    } else {
        std::snprintf(buffer, sizeof buffer, "%s%lld.%lld", sign, integral, decimal);
    }
    return buffer;
}

std::string TextPattern::ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

}  // namespace Packs
