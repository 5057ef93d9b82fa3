#pragma once
// CountryFlagStore: the flag picture of a country code: folderNameFlags + "/" + the code trimmed and
// upper-cased + ".png", or defaultFlag when there is no such picture. Codes that are not two letters
// never reach the file system.

#include <string>

namespace GameComponents {

class CountryFlagStore {
  public:
    CountryFlagStore(std::string folderNameFlags, std::string defaultFlag)
        : folderNameFlags_(std::move(folderNameFlags)), defaultFlag_(std::move(defaultFlag)) {}

    // A picture path for Shape::Picture.
    std::string FlagImage(const std::string& countryCode) const;
    static std::string NormalCode(const std::string& countryCode);

  private:
    std::string folderNameFlags_;
    std::string defaultFlag_;
};

}  // namespace GameComponents
