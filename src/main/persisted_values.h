#pragma once
// PersistedValues: the persisted value objects of the scene, built from the "values" section of the
// scene data. Each entry names its storage, key, kind and default:
//   "winCount": { "storage": "game", "key": "WinCount", "kind": "int", "default": 0 }
// Components are handed the objects by name; every holder of a name shares the one object and its
// events. Asking for a name that is not configured (or of another kind) logs an error and gives an
// object kept in memory only, so the game still runs.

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

    Packs::SavedDataIntObject& Int(const std::string& name);
    Packs::SavedDataBoolObject& Bool(const std::string& name);
    Packs::SavedDataFloatObject& Float(const std::string& name);
    Packs::SavedDataStringObject& String(const std::string& name);
    Packs::SaveDataPositionObject& Position(const std::string& name);
    Packs::SavedDataSizeObject& Size(const std::string& name);

    bool Has(const std::string& name) const { return values_.count(name) != 0; }
    std::size_t Count() const { return values_.size(); }

  private:
    template <typename T>
    T& Get(const std::string& name, const char* kind);

    std::map<std::string, std::unique_ptr<Packs::IEventDataObject>> values_;
    // Holds the fallback objects of names that are not configured.
    std::unique_ptr<Packs::IDataStorage> scratch_;
    std::map<std::string, std::unique_ptr<Packs::IEventDataObject>> fallbacks_;
};

}  // namespace GameComponents
