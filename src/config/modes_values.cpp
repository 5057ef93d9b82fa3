/*
 * Lists the play-mode values as name and kind rows, then builds the group's reference members from
 * those same rows. Bind passes the work to BindValueGroup, which checks the whole table before
 * From runs, so From reads rows already found with their kind. A new value needs a row in Required
 * and a read in From with the same name and kind.
 */
#include "config/modes_values.h"

namespace GameComponents {

const ValueTable& ModesValues::Required() {
    static const ValueTable rows = {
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
    return rows;
}

ModesValues ModesValues::From(const ValueRows& rows) {
    // The members are filled by position, so this order must follow the declarations in the
    // struct; two swapped int reads would still compile.
    return ModesValues{rows.Int("dailyStreakCompleted"),
                       rows.Int("dailyStreakCurrent"),
                       rows.Int("dailyStreakLongest"),
                       rows.Int("weeklyStreakCompleted"),
                       rows.Int("weeklyStreakCurrent"),
                       rows.Int("weeklyStreakLongest"),
                       rows.Int("dailyCountLevelInTimeRange"),
                       rows.Int("weeklyCountLevelInTimeRange"),
                       rows.Int("timerModeBoardSize"),
                       rows.Int("gamePassed"),
                       rows.Int("maxTime"),
                       rows.Bool("isLoadingDataPack")};
}

std::unique_ptr<ModesValues> ModesValues::Bind(const PersistedValues& values,
                                               std::vector<std::string>& missing) {
    return BindValueGroup<ModesValues>(values, missing);
}

}  // namespace GameComponents
