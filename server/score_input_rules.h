#pragma once
// ScoreInputRules: what the service accepts from a client. Every check returns an empty text when
// the value is good, or the reason shown to the client.
//   device id:    6 to 64 characters, each one of "A-Z a-z 0-9 _ @ ."
//   name:         1 to 20 characters of valid UTF-8, no control characters (kept as sent)
//   country code: an ISO 3166-1 alpha-2 code, upper case
//   score:        decimal digits only, at most `maxScore`

#include <cstdint>
#include <string>
#include <string_view>

namespace GameComponents {

class ScoreInputRules {
  public:
    static constexpr std::string_view kDeviceIdAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_@.";
    static constexpr size_t kDeviceIdMin = 6;
    static constexpr size_t kDeviceIdMax = 64;
    static constexpr size_t kNameMaxCharacters = 20;

    static std::string CheckDeviceId(std::string_view id);
    static std::string CheckName(std::string_view name);
    static std::string CheckCountry(std::string_view code);
    // Parses into `score` when good.
    static std::string CheckScore(std::string_view text, int64_t maxScore, int64_t& score);

    static bool IsCountryCode(std::string_view code);
    // Counts the code points of valid UTF-8 without control characters; -1 otherwise.
    static int64_t CountNameCharacters(std::string_view text);
};

}  // namespace GameComponents
