/*
 * Declares which service values must be configured and builds the group from them, with
 * BindValueGroup checking the table between the two steps. Required and From must name the same
 * values with the same kinds, because a read outside the table throws.
 */
#include "config/service_values.h"

namespace GameComponents {

const ValueTable& ServiceValues::Required() {
    static const ValueTable rows = {
        {"interstitialsOn", "bool"},           {"analyticsSending", "bool"},
        {"notificationsOn", "bool"},           {"deltaTimeShowInterstitial", "int"},
        {"lastTimeShowInterstitial", "float"}, {"allowOpenAppAd", "int"},
        {"flagCanRequestPermission", "bool"},  {"deltaTimeShowFullAdsAuto", "int"},
    };
    return rows;
}

ServiceValues ServiceValues::From(const ValueRows& rows) {
    // Filled by position in the struct's declaration order. A bool and an int swapped here would
    // not compile, but two of the same kind would.
    return ServiceValues{rows.Bool("interstitialsOn"),           rows.Bool("analyticsSending"),
                         rows.Bool("notificationsOn"),           rows.Int("deltaTimeShowInterstitial"),
                         rows.Float("lastTimeShowInterstitial"), rows.Int("allowOpenAppAd"),
                         rows.Bool("flagCanRequestPermission"),  rows.Int("deltaTimeShowFullAdsAuto")};
}

std::unique_ptr<ServiceValues> ServiceValues::Bind(const PersistedValues& values,
                                                   std::vector<std::string>& missing) {
    return BindValueGroup<ServiceValues>(values, missing);
}

}  // namespace GameComponents
