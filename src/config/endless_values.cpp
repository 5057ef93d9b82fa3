/*
 * Lists the two names endless play needs and builds the group from their rows through the shared
 * BindValueGroup.
 */
#include "config/endless_values.h"

namespace GameComponents {

const ValueTable& EndlessValues::Required() {
    static const ValueTable rows = {
        {"endlessWins", "int"},
        {"endlessBestRun", "int"},
    };
    return rows;
}

EndlessValues EndlessValues::From(const ValueRows& rows) {
    // Values fill members in declaration order; both are ints, so a swap would still compile.
    return EndlessValues{rows.Int("endlessWins"), rows.Int("endlessBestRun")};
}

std::unique_ptr<EndlessValues> EndlessValues::Bind(const PersistedValues& values,
                                                   std::vector<std::string>& missing) {
    return BindValueGroup<EndlessValues>(values, missing);
}

}  // namespace GameComponents
