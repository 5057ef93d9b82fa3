/*
 * Checks the raw text of client fields before it is stored, without throwing for bad input. Each
 * Check method returns the reason for a refusal or an empty text; CheckName relies on
 * CountNameCharacters to decode the UTF-8, and CheckCountry on a search in a table built at
 * compile time.
 */
#include "score_input_rules.h"

#include <algorithm>
#include <array>
#include <string>

namespace GameComponents {

namespace {
// Must be sorted in byte order, because IsCountryCode searches it by halving; an entry out of
// place could be missed.
constexpr std::array kCountryCodes = {
#include "country_codes.inc"
};
}  // namespace

bool ScoreInputRules::IsCountryCode(std::string_view code) {
    return std::binary_search(kCountryCodes.begin(), kCountryCodes.end(), code,
                              [](std::string_view a, std::string_view b) { return a < b; });
}

std::string ScoreInputRules::CheckDeviceId(std::string_view id) {
    if (id.size() < kDeviceIdMin || id.size() > kDeviceIdMax) {
        return "device_id must be 6 to 64 characters long";
    }
    if (id.find_first_not_of(kDeviceIdAlphabet) != std::string_view::npos) {
        return "device_id may only hold letters A-Z a-z, digits and _ @ .";
    }
    return {};
}

// Decodes by hand, taking the length from the first byte and 6 bits from each later one: C3 A9
// gives 3, then 3 * 64 + 0x29 = 0xE9, one character. A letter with a separate combining accent
// counts as two. Empty text gives 0.
int64_t ScoreInputRules::CountNameCharacters(std::string_view text) {
    int64_t count = 0;
    size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        uint32_t cp = 0;
        size_t len = 0;
        if (b0 < 0x80) {
            cp = b0;
            len = 1;
        } else if (b0 >= 0xC2 && b0 <= 0xDF) {
            cp = b0 & 0x1F;
            len = 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            cp = b0 & 0x0F;
            len = 3;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            cp = b0 & 0x07;
            len = 4;
        } else {
            return -1;  // continuation byte first, overlong lead (C0, C1) or beyond F4
        }
        if (i + len > text.size()) return -1;
        for (size_t k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) return -1;
            cp = (cp << 6) | (b & 0x3F);
        }
        // E0 80 80 decodes to 0 and F4 90 80 80 to 0x110000, so both end here. Two-byte forms need
        // no test because their lead bytes start at C2.
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return -1;  // overlong
        if (cp >= 0xD800 && cp <= 0xDFFF) return -1;             // surrogate
        if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return -1;  // control
        ++count;
        i += len;
    }
    return count;
}

std::string ScoreInputRules::CheckName(std::string_view name) {
    if (name.empty()) return "name must not be empty";
    // A name of 20 characters takes at most 80 bytes; stop longer texts before decoding them.
    if (name.size() > kNameMaxCharacters * 4) return "name must be at most 20 characters";
    const int64_t count = CountNameCharacters(name);
    if (count < 0) return "name must be valid UTF-8 without control characters";
    if (count > static_cast<int64_t>(kNameMaxCharacters)) return "name must be at most 20 characters";
    return {};
}

std::string ScoreInputRules::CheckCountry(std::string_view code) {
    if (!IsCountryCode(code)) return "country_code must be an ISO 3166-1 alpha-2 code such as \"US\"";
    return {};
}

// At most 18 digits stay below the int64_t limit of about 9.2e18, so the sum cannot overflow.
// "120" builds 1, 12, 120; "007" gives 7; a sign or a point is refused. score is left untouched on
// failure.
std::string ScoreInputRules::CheckScore(std::string_view text, int64_t maxScore, int64_t& score) {
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return "score must be a non-negative whole number";
    }
    int64_t value = 0;
    for (char c : text) value = value * 10 + (c - '0');
    if (value > maxScore) return "score is higher than the game can award (" + std::to_string(maxScore) + ")";
    score = value;
    return {};
}

}  // namespace GameComponents
