#pragma once
// EndlessValues: the persisted values of endless play (the endless wins and the best run, wins in
// a row), bound once at start-up like GameValues.

#include <memory>
#include <string>
#include <vector>

#include "config/value_binder.h"
#include "data_manager/saved_data_int_object.h"

namespace GameComponents {

struct EndlessValues {
    Packs::SavedDataIntObject& endlessWins;
    Packs::SavedDataIntObject& endlessBestRun;

    // The names every shipped scene data must configure, with their kinds.
    static const ValueTable& Required();
    // The group over its checked rows.
    static EndlessValues From(const ValueRows& rows);
    static std::unique_ptr<EndlessValues> Bind(const PersistedValues& values,
                                               std::vector<std::string>& missing);
};

}  // namespace GameComponents
