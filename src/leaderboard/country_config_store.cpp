/*
 * Turns the configured country text into a list once it reads well, keeps that list in countries_,
 * and answers lookups by code from it.
 */
#include "leaderboard/country_config_store.h"

#include <nlohmann/json.hpp>

namespace GameComponents {

const std::vector<CountryData>& CountryConfigStore::Countries() const {
    if (!countries_.empty()) return countries_;
    const auto doc = nlohmann::ordered_json::parse(text_, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return countries_;
    std::vector<CountryData> list;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        // One value that is not a string discards the whole partial list, so countries_ stays
        // empty and the next call parses again.
        if (!it->is_string()) return countries_;
        list.push_back({it.key(), it->get<std::string>(), countryFlagStore_.FlagImage(it.key())});
    }
    countries_ = std::move(list);
    return countries_;
}

CountryData CountryConfigStore::GetCountryData(const std::string& countryCode) const {
    const auto& list = Countries();
    if (list.empty()) return {};
    const std::string code = CountryFlagStore::NormalCode(countryCode);
    for (const CountryData& c : list) {
        // Both codes are normalised, so " us" finds "US".
        if (CountryFlagStore::NormalCode(c.code) == code) return c;
    }
    return list.front();
}

}  // namespace GameComponents
