#pragma once
// CountryConfigStore: the country list (codes and display names, in the order of the configured JSON
// object {"US": "United States", ...}) with the flag of each, built on first use.

#include <string>
#include <vector>

#include "leaderboard/country_flag_store.h"

namespace GameComponents {

struct CountryData {
    std::string code;
    std::string name;
    std::string flag;  // picture path
};

class CountryConfigStore {
  public:
    CountryConfigStore(const CountryFlagStore& countryFlagStore, std::string countryListText)
        : countryFlagStore_(countryFlagStore), text_(std::move(countryListText)) {}

    // Empty when the text does not read as an object of strings.
    const std::vector<CountryData>& Countries() const;
    // The country of that code (any case); the first of the list when none matches; an empty record
    // when the list is empty.
    CountryData GetCountryData(const std::string& countryCode) const;
    std::string FlagImage(const CountryData& country) const { return FlagImage(country.code); }
    std::string FlagImage(const std::string& countryCode) const {
        return countryFlagStore_.FlagImage(countryCode);
    }

  private:
    const CountryFlagStore& countryFlagStore_;
    std::string text_;
    mutable std::vector<CountryData> countries_;
};

}  // namespace GameComponents
