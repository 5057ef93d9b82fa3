#pragma once
// FeelValues: the persisted switches of sound, music and vibration the play scenes' feel follows,
// bound once at start-up like GameValues.

#include <memory>
#include <string>
#include <vector>

#include "config/value_binder.h"
#include "data_manager/saved_data_bool_object.h"

namespace GameComponents {

struct FeelValues {
    Packs::SavedDataBoolObject& soundOn;
    Packs::SavedDataBoolObject& musicOn;
    Packs::SavedDataBoolObject& vibrateOn;

    // The names every shipped scene data must configure, with their kinds.
    static const ValueTable& Required();
    // The group over its checked rows.
    static FeelValues From(const ValueRows& rows);
    static std::unique_ptr<FeelValues> Bind(const PersistedValues& values, std::vector<std::string>& missing);
};

}  // namespace GameComponents
