/*
 * Formats both number types through one template, which names the non-finite values itself and
 * leaves finite ones to std::to_chars.
 */
#include "data_manager/text_form.h"

#include <charconv>
#include <cmath>

namespace Packs {

namespace {
// F stays the caller's own type: widening 0.1f to double first would print 0.10000000149011612.
template <typename F>
std::string Shortest(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
}  // namespace

std::string TextForm::Of(float value) {
    return Shortest(value);
}
std::string TextForm::Of(double value) {
    return Shortest(value);
}

}  // namespace Packs
