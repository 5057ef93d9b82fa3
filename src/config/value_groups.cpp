/*
 * Binds the groups one after another into a single holder, collecting their missing rows in one
 * shared list. The holder is returned only if that list stays empty; otherwise it is destroyed
 * with whatever was already bound.
 */
#include "config/value_groups.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/endless_values.h"
#include "config/feel_values.h"
#include "config/game_values.h"
#include "config/leaderboard_values.h"
#include "config/menu_values.h"
#include "config/modes_values.h"
#include "config/service_values.h"
#include "core/log.h"

namespace GameComponents {

// Defined here because destroying the unique_ptr members needs the complete group types, which the
// header only forward-declares.
ValueGroups::ValueGroups() = default;
ValueGroups::~ValueGroups() = default;

std::unique_ptr<ValueGroups> ValueGroups::Bind(const PersistedValues& values) {
    auto groups = std::make_unique<ValueGroups>();
    std::vector<std::string> missing;
    groups->game = GameValues::Bind(values, missing);
    groups->leaderboard = LeaderboardValues::Bind(values, missing);
    groups->modes = ModesValues::Bind(values, missing);
    groups->menu = MenuValues::Bind(values, missing);
    groups->feel = FeelValues::Bind(values, missing);
    groups->services = ServiceValues::Bind(values, missing);
    groups->endless = EndlessValues::Bind(values, missing);
    if (missing.empty()) return groups;
    // A value two groups share is named once.
    std::vector<std::string> named;
    for (const std::string& name : missing) {
        // Compares the whole "name (kind)" text, so one name required with two kinds is logged
        // twice.
        if (std::find(named.begin(), named.end(), name) != named.end()) continue;
        named.push_back(name);
        Packs::Log::Error("Scene Data Lacks A Required Value: {0}", name);
    }
    return nullptr;
}

}  // namespace GameComponents
