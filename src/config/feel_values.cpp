/*
 * Names the three feel switches with their kinds and builds the group from the rows bound to them.
 */
#include "config/feel_values.h"

namespace GameComponents {

const ValueTable& FeelValues::Required() {
    static const ValueTable rows = {
        {"soundOn", "bool"},
        {"musicOn", "bool"},
        {"vibrateOn", "bool"},
    };
    return rows;
}

FeelValues FeelValues::From(const ValueRows& rows) {
    // Keep the header's member order: all three are bools, so the compiler cannot catch a swap.
    return FeelValues{rows.Bool("soundOn"), rows.Bool("musicOn"), rows.Bool("vibrateOn")};
}

std::unique_ptr<FeelValues> FeelValues::Bind(const PersistedValues& values,
                                             std::vector<std::string>& missing) {
    return BindValueGroup<FeelValues>(values, missing);
}

}  // namespace GameComponents
