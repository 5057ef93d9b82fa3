#pragma once
// PersistedValues: the persisted value objects of the scene, built from the "values" section of the
// scene data. Each entry names its storage, key, kind and default:
//   "winCount": { "storage": "game", "key": "WinCount", "kind": "int", "default": 0 }
// The typed groups (GameValues) take their objects from here once, by name, at start-up; a name that
// is not configured, or of another kind, is an error there. Every holder of a name shares the one
// object and its events.

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "data_manager/i_data_storage.h"
#include "data_manager/i_event_data_object.h"
#include "data_manager/save_data_position_object.h"
#include "data_manager/saved_data_bool_object.h"
#include "data_manager/saved_data_float_object.h"
#include "data_manager/saved_data_int_object.h"
#include "data_manager/saved_data_size_object.h"
#include "data_manager/saved_data_string_object.h"

namespace GameComponents {

class PersistedValues {
  public:
    PersistedValues();
    ~PersistedValues();
    PersistedValues(const PersistedValues&) = delete;
    PersistedValues& operator=(const PersistedValues&) = delete;

    // Builds the objects of the section; storages are looked up by the entries' "storage" names.
    void Build(const nlohmann::json& values, const std::map<std::string, Packs::IDataStorage*>& storages);

    // The object of `name`, or nullptr (with an error) when it is missing or of another kind.
    template <typename T>
    T* Find(const std::string& name) const;

    bool Has(const std::string& name) const { return values_.count(name) != 0; }
    std::size_t Count() const { return values_.size(); }
    // Every value by its storage key, for the state written at exit.
    nlohmann::json ToJson() const;

  private:
    std::map<std::string, std::unique_ptr<Packs::IEventDataObject>> values_;
    std::map<std::string, std::string> keys_;
};

}  // namespace GameComponents
