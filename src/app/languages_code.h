#pragma once
// LanguagesCode: the two-letter language codes of ISO 639-1 with their English names, in a fixed
// order, and the look-up from the platform's language enumeration to a code.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/system_language.h"

namespace Packs {

class LanguagesCode {
  public:
    static constexpr std::size_t kCount = 182;
    using Row = std::pair<std::string_view, std::string_view>;  // code, English name

    // The rows in order (code, English name; alternatives joined by "; " or ", ").
    static const std::array<Row, kCount>& Store();

    // The first code whose name contains the language's enumeration name; "en" with the error
    // "Cannot Find Language Code Of  {0}" when no row does.
    static std::string GetCode(SystemLanguage language);
};

}  // namespace Packs
