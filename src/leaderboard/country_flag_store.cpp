/*
 * Reduces a country code to trimmed upper case and maps it to a picture path, with the default
 * flag as the answer for whatever does not fit.
 */
#include "leaderboard/country_flag_store.h"

#include <cctype>
#include <filesystem>

namespace GameComponents {

// The casts to unsigned char are needed because the cctype functions are undefined for negative
// char values. A blank code gives an empty string.
std::string CountryFlagStore::NormalCode(const std::string& countryCode) {
    std::size_t begin = 0, end = countryCode.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(countryCode[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(countryCode[end - 1]))) --end;
    std::string code;
    for (std::size_t i = begin; i < end; ++i)
        code += static_cast<char>(std::toupper(static_cast<unsigned char>(countryCode[i])));
    return code;
}

std::string CountryFlagStore::FlagImage(const std::string& countryCode) const {
    const std::string code = NormalCode(countryCode);
    const bool letters = code.size() == 2 && std::isupper(static_cast<unsigned char>(code[0])) &&
                         std::isupper(static_cast<unsigned char>(code[1]));
    if (!letters) return defaultFlag_;
    const std::string path = folderNameFlags_ + "/" + code + ".png";
    std::error_code ec;
    // With the error_code overload a failed lookup does not throw; it counts as no file.
    return std::filesystem::is_regular_file(path, ec) ? path : defaultFlag_;
}

}  // namespace GameComponents
