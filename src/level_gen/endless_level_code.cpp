/*
 * Converts a level code to text and back. ToString writes the kind letter, the size and the seed
 * in base 36; Parse checks the same parts from left to right and stops at the first one that does
 * not fit, with the reason in `error`. Parse also takes lower case and leading zeros, so "s07-00a"
 * reads as the code that ToString writes as "S7-A".
 */
#include "level_gen/endless_level_code.h"

namespace GameComponents {

namespace {

constexpr const char* kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// 36^7 > 2^32: no seed needs more digits.
constexpr std::size_t kMaxSeedDigits = 7;

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string EndlessLevelCode::ToString() const {
    std::string digits;
    uint32_t rest = seed;
    // The body runs at least once, so seed 0 gives "0" and not an empty text; seed 36 gives "10".
    do {
        digits.insert(digits.begin(), kDigits[rest % 36]);
        rest /= 36;
    } while (rest != 0);
    return std::string(kind == GridKind::Hexa ? "H" : "S") + std::to_string(size) + "-" + digits;
}

std::optional<EndlessLevelCode> EndlessLevelCode::Parse(std::string_view text, std::string& error) {
    auto refuse = [&](const std::string& reason) -> std::optional<EndlessLevelCode> {
        error = "not a level code (" + reason + "): \"" + std::string(text.substr(0, 32)) + "\"";
        return std::nullopt;
    };
    EndlessLevelCode code;
    if (text.empty()) return refuse("empty");
    if (text[0] == 'S' || text[0] == 's') {
        code.kind = GridKind::Square;
    } else if (text[0] == 'H' || text[0] == 'h') {
        code.kind = GridKind::Hexa;
    } else {
        return refuse("it starts with S or H");
    }
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) return refuse("a dash follows the size");
    // The first character is a letter by now, so `dash` is at least 1 and dash - 1 cannot wrap
    // around.
    const std::string_view size = text.substr(1, dash - 1);
    if (size.empty() || size.size() > 2) return refuse("the size has one or two digits");
    int value = 0;
    for (char c : size) {
        if (c < '0' || c > '9') return refuse("the size has one or two digits");
        value = value * 10 + (c - '0');
    }
    if (value < kMinSize || value > kMaxSize) {
        return refuse("the size is from " + std::to_string(kMinSize) + " to " + std::to_string(kMaxSize));
    }
    code.size = value;
    const std::string_view seed = text.substr(dash + 1);
    if (seed.empty() || seed.size() > kMaxSeedDigits) return refuse("the seed has 1 to 7 digits or letters");
    uint64_t number = 0;
    for (char c : seed) {
        const int digit = DigitValue(c);
        if (digit < 0) return refuse("the seed has only digits and letters");
        // Seven digits stay below 36^7, about 7.8 × 10^10, so the 64-bit sum cannot overflow
        // before it is compared with the 32-bit limit.
        number = number * 36 + static_cast<uint64_t>(digit);
    }
    if (number > UINT32_MAX) return refuse("the seed is too large");
    code.seed = static_cast<uint32_t>(number);
    return code;
}

}  // namespace GameComponents
