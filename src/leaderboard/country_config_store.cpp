/*
 * Parses the configured JSON text into the country list on first use, then answers lookups by code
 * from the kept list.
 */
#include "leaderboard/country_config_store.h"

#include <nlohmann/json.hpp>

namespace GameComponents {

const std::vector<CountryData>& CountryConfigStore::Countries() const {
    if (!_countries.empty()) return _countries;
    // The ordered type keeps the text's key order, which decides the fallback country in
    // GetCountryData; with exceptions off, bad text gives a discarded value.
    const auto doc = nlohmann::ordered_json::parse(text_, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return _countries;
    // Filled aside and moved in only when complete, so one non-string value leaves the kept list
    // empty.
    std::vector<CountryData> list;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (!it->is_string()) return _countries;
        list.push_back({it.key(), it->get<std::string>(), countryFlagStore_.FlagImage(it.key())});
    }
    _countries = std::move(list);
    return _countries;
}

CountryData CountryConfigStore::GetCountryData(const std::string& countryCode) const {
    const auto& list = Countries();
    if (list.empty()) return {};
    const std::string code = CountryFlagStore::NormalCode(countryCode);
    for (const CountryData& c : list) {
        if (CountryFlagStore::NormalCode(c.code) == code) return c;
    }
    return list.front();
}

}  // namespace GameComponents
