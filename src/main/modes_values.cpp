/*
 * Collects the persisted values of the play modes, eleven ints and one bool, into a single object.
 * Bind tries every name before it decides, so the caller's list gets all that are lacking, and it
 * returns nullptr if there was at least one. A name changed in Required must change in Bind as
 * well.
 */
#include "main/modes_values.h"

namespace GameComponents {

const std::vector<std::pair<std::string, std::string>>& ModesValues::Required() {
    static const std::vector<std::pair<std::string, std::string>> names = {
        {"dailyStreakCompleted", "int"},
        {"dailyStreakCurrent", "int"},
        {"dailyStreakLongest", "int"},
        {"weeklyStreakCompleted", "int"},
        {"weeklyStreakCurrent", "int"},
        {"weeklyStreakLongest", "int"},
        {"dailyCountLevelInTimeRange", "int"},
        {"weeklyCountLevelInTimeRange", "int"},
        {"timerModeBoardSize", "int"},
        {"gamePassed", "int"},
        {"maxTime", "int"},
        {"isLoadingDataPack", "bool"},
    };
    return names;
}

std::unique_ptr<ModesValues> ModesValues::Bind(const PersistedValues& values,
                                               std::vector<std::string>& missing) {
    const std::size_t before = missing.size();
    // Returns the pointer even when null; nothing dereferences it before the size check below.
    auto i = [&](const char* name) {
        auto* object = values.Find<Packs::SavedDataIntObject>(name);
        if (!object) missing.push_back(std::string(name) + " (int)");
        return object;
    };
    auto* a = i("dailyStreakCompleted");
    auto* b = i("dailyStreakCurrent");
    auto* c = i("dailyStreakLongest");
    auto* d = i("weeklyStreakCompleted");
    auto* e = i("weeklyStreakCurrent");
    auto* f = i("weeklyStreakLongest");
    auto* g = i("dailyCountLevelInTimeRange");
    auto* h = i("weeklyCountLevelInTimeRange");
    auto* size = i("timerModeBoardSize");
    auto* passed = i("gamePassed");
    auto* maxTime = i("maxTime");
    auto* loading = values.Find<Packs::SavedDataBoolObject>("isLoadingDataPack");
    if (!loading) missing.push_back("isLoadingDataPack (bool)");
    if (missing.size() != before) return nullptr;
    // The order here decides which value lands in which member. The first eleven share one type,
    // so the compiler cannot catch a daily value swapped with a weekly one.
    return std::unique_ptr<ModesValues>(
        new ModesValues{*a, *b, *c, *d, *e, *f, *g, *h, *size, *passed, *maxTime, *loading});
}

}  // namespace GameComponents
