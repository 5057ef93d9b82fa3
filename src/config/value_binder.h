#pragma once
// ValueBinder: binds a typed group of persisted values (GameValues, ModesValues, ...) from the
// group's table of required values, one row per value: its name in the scene data's "values"
// section and its kind ("int", "bool", "float", "string"). The whole table is checked first, and
// the group is built only when every row is configured with its kind; the group's members are then
// read through ValueRows, which hands out only the rows of that table.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/persisted_values.h"

namespace GameComponents {

// A group's required values: (name, kind) rows.
using ValueTable = std::vector<std::pair<std::string, std::string>>;

// The rows of one checked table, as the group's members.
class ValueRows {
  public:
    ValueRows(const PersistedValues& values, const ValueTable& table) : values_(values), table_(table) {}

    Packs::SavedDataIntObject& Int(const char* name) const;
    Packs::SavedDataBoolObject& Bool(const char* name) const;
    Packs::SavedDataFloatObject& Float(const char* name) const;
    Packs::SavedDataStringObject& String(const char* name) const;

  private:
    template <typename T>
    T& Row(const char* name, const char* kind) const;

    const PersistedValues& values_;
    const ValueTable& table_;
};

// Checks every row of `table`; each one that is missing or of another kind is appended to `missing`
// as "name (kind)". True when none was.
bool CheckValueTable(const PersistedValues& values, const ValueTable& table,
                     std::vector<std::string>& missing);

// A group of values: `Group::Required()` is its table, `Group::From(rows)` builds it from the rows.
// nullptr (with the missing rows appended to `missing`) when a row is not configured.
template <typename Group>
std::unique_ptr<Group> BindValueGroup(const PersistedValues& values, std::vector<std::string>& missing) {
    if (!CheckValueTable(values, Group::Required(), missing)) return nullptr;
    return std::make_unique<Group>(Group::From(ValueRows(values, Group::Required())));
}

}  // namespace GameComponents
