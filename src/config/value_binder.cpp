/*
 * Checks a group's table against the configured values and then serves its rows as typed
 * references. CheckValueTable goes through the whole table so that one run reports every gap.
 * ValueRows repeats the look-up for each member and throws instead of returning null, since a
 * reference must have an object.
 */
#include "config/value_binder.h"

#include <stdexcept>

namespace GameComponents {

namespace {

// A kind outside these four counts as not configured, so a table row of kind "position" would be
// reported missing even if such a value exists.
bool Configured(const PersistedValues& values, const std::string& name, const std::string& kind) {
    if (kind == "int") return values.Find<Packs::SavedDataIntObject>(name) != nullptr;
    if (kind == "bool") return values.Find<Packs::SavedDataBoolObject>(name) != nullptr;
    if (kind == "float") return values.Find<Packs::SavedDataFloatObject>(name) != nullptr;
    if (kind == "string") return values.Find<Packs::SavedDataStringObject>(name) != nullptr;
    return false;
}

}  // namespace

bool CheckValueTable(const PersistedValues& values, const ValueTable& table,
                     std::vector<std::string>& missing) {
    bool all = true;
    for (const auto& [name, kind] : table) {
        if (Configured(values, name, kind)) continue;
        missing.push_back(name + " (" + kind + ")");
        all = false;
    }
    return all;
}

template <typename T>
T& ValueRows::Row(const char* name, const char* kind) const {
    for (const auto& [rowName, rowKind] : table_) {
        // Name and kind must both match, so reading an "int" row through Bool ends in the throw
        // below.
        if (rowName != name || rowKind != kind) continue;
        if (T* object = values_.Find<T>(rowName)) return *object;
        break;
    }
    // The group reads a value its table does not hold (or one the check did not pass): a fault of the
    // group's code, caught by its tests.
    throw std::logic_error(std::string("Value Group Reads A Value Outside Its Table: ") + name);
}

Packs::SavedDataIntObject& ValueRows::Int(const char* name) const {
    // The type and the kind text must agree: the text selects the row, the type selects the cast
    // in Find.
    return Row<Packs::SavedDataIntObject>(name, "int");
}

Packs::SavedDataBoolObject& ValueRows::Bool(const char* name) const {
    return Row<Packs::SavedDataBoolObject>(name, "bool");
}

Packs::SavedDataFloatObject& ValueRows::Float(const char* name) const {
    return Row<Packs::SavedDataFloatObject>(name, "float");
}

Packs::SavedDataStringObject& ValueRows::String(const char* name) const {
    return Row<Packs::SavedDataStringObject>(name, "string");
}

}  // namespace GameComponents
