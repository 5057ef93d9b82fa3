/*
 * Judges a link by its text alone, without resolving it, and encodes single query values so that
 * they can't break the link around them.
 */
#include "services/link_policy.h"

#include <cctype>
#include <cstdio>

namespace Packs {

bool LinkPolicy::IsAllowedLink(const std::string& link) {
    for (unsigned char c : link) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    const auto colon = link.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i)
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(link[i])));
    const std::string rest = link.substr(colon + 1);
    if (scheme == "mailto") return !rest.empty();
    if (scheme != "http" && scheme != "https") return false;
    if (rest.rfind("//", 0) != 0) return false;
    const std::string host =
        rest.substr(2, rest.find_first_of("/?#", 2) == std::string::npos ? std::string::npos
                                                                         : rest.find_first_of("/?#", 2) - 2);
    return !host.empty() && host.find('@') == std::string::npos;
}

std::string LinkPolicy::EncodeQueryValue(const std::string& value) {
    std::string out;
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the terminator; c is unsigned, so it
            // never prints more than two digits.
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", c);
            out += buffer;
        }
    }
    return out;
}

}  // namespace Packs
