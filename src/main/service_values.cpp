/*
 * Gathers eight persisted values into one ServiceValues, or gives null when a lookup fails.
 * Required lists the names and kinds as data, while Bind spells out the same eight with their C++
 * types. The two lists are not linked, so a new value has to be added to both.
 */
#include "main/service_values.h"

namespace GameComponents {

// The list is built on the first call and lives until the program ends, so the returned reference
// can be kept.
const std::vector<std::pair<std::string, std::string>>& ServiceValues::Required() {
    static const std::vector<std::pair<std::string, std::string>> names = {
        {"interstitialsOn", "bool"},           {"analyticsSending", "bool"},
        {"notificationsOn", "bool"},           {"deltaTimeShowInterstitial", "int"},
        {"lastTimeShowInterstitial", "float"}, {"allowOpenAppAd", "int"},
        {"flagCanRequestPermission", "bool"},  {"deltaTimeShowFullAdsAuto", "int"},
    };
    return names;
}

std::unique_ptr<ServiceValues> ServiceValues::Bind(const PersistedValues& values,
                                                   std::vector<std::string>& missing) {
    // `missing` may already hold entries from the caller, so only growth counts: starting with 2
    // and ending with 4 means two lookups failed here.
    const std::size_t before = missing.size();
    // Records a null lookup and passes the pointer on, so one call reports every absent value and
    // not just the first.
    auto need = [&](auto* object, const char* name, const char* kind) {
        if (!object) missing.push_back(std::string(name) + " (" + kind + ")");
        return object;
    };
    auto* interstitials =
        need(values.Find<Packs::SavedDataBoolObject>("interstitialsOn"), "interstitialsOn", "bool");
    auto* sending =
        need(values.Find<Packs::SavedDataBoolObject>("analyticsSending"), "analyticsSending", "bool");
    auto* notifications =
        need(values.Find<Packs::SavedDataBoolObject>("notificationsOn"), "notificationsOn", "bool");
    auto* delta = need(values.Find<Packs::SavedDataIntObject>("deltaTimeShowInterstitial"),
                       "deltaTimeShowInterstitial", "int");
    auto* last = need(values.Find<Packs::SavedDataFloatObject>("lastTimeShowInterstitial"),
                      "lastTimeShowInterstitial", "float");
    auto* openApp = need(values.Find<Packs::SavedDataIntObject>("allowOpenAppAd"), "allowOpenAppAd", "int");
    auto* permission = need(values.Find<Packs::SavedDataBoolObject>("flagCanRequestPermission"),
                            "flagCanRequestPermission", "bool");
    auto* autoInterval = need(values.Find<Packs::SavedDataIntObject>("deltaTimeShowFullAdsAuto"),
                              "deltaTimeShowFullAdsAuto", "int");
    // This test guards the dereferences below: past it, no pointer is null.
    if (missing.size() != before) return nullptr;
    // The values are matched by position, and several share a type, so a swapped pair would still
    // compile.
    return std::unique_ptr<ServiceValues>(new ServiceValues{*interstitials, *sending, *notifications, *delta,
                                                            *last, *openApp, *permission, *autoInterval});
}

}  // namespace GameComponents
