#pragma once
// MenuValues: the persisted values of the menus and settings (the sound, music and vibration
// switches and the themes screen's open page), bound once at start-up from the "values" section of
// the scene data, like GameValues. A name the scene data lacks stops the start.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/value_binder.h"
#include "data_manager/saved_data_bool_object.h"
#include "data_manager/saved_data_int_object.h"

namespace GameComponents {

struct MenuValues {
    Packs::SavedDataBoolObject& soundOn;
    Packs::SavedDataBoolObject& musicOn;
    Packs::SavedDataBoolObject& vibrateOn;
    Packs::SavedDataIntObject& idPagerActive;

    // The names every shipped scene data must configure, with their kinds.
    static const ValueTable& Required();
    // The group over its checked rows.
    static MenuValues From(const ValueRows& rows);
    // Binds every member; nullptr when a name is missing or of another kind (each is appended to
    // `missing` as "name (kind)").
    static std::unique_ptr<MenuValues> Bind(const PersistedValues& values, std::vector<std::string>& missing);
};

}  // namespace GameComponents
