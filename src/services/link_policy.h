#pragma once
// LinkPolicy: which links the game may hand to the system: http and https links with a host, and
// mailto links; no blanks or control characters anywhere.

#include <string>

namespace Packs {

class LinkPolicy {
  public:
    static bool IsAllowedLink(const std::string& link);
    // Percent-encodes everything but letters, digits and "-._~", for a value inside a query.
    static std::string EncodeQueryValue(const std::string& value);
};

}  // namespace Packs
