/*
 * Turns a JSON section into typed value objects bound to storages, then hands out references to
 * them by name. Build picks the object class from an entry's kind text, and Make and ReadDefault
 * convert its default to that class's value type. The typed getters share one template, which
 * checks the stored object's real type with a dynamic cast. Build has to run before the getters,
 * because a caller that asked earlier keeps its reference to a scratch object.
 */
#include "main/persisted_values.h"

#include "core/log.h"
#include "data_manager/memory_data_storage.h"

namespace GameComponents {

namespace {

// Missing or non-numeric elements read as 0, so a position default of [3] becomes (3, 0, 0).
float NumberAt(const nlohmann::json& array, std::size_t i) {
    return array.is_array() && i < array.size() && array[i].is_number() ? array[i].get<float>() : 0.0f;
}

// Accepts only JSON of the matching type and leaves `out` untouched when it returns false.
template <typename T>
bool ReadDefault(const nlohmann::json& node, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!node.is_boolean()) return false;
        out = node.get<bool>();
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        // Stricter than the float branch: 5 passes here but 5.0 does not, while a float default
        // takes both.
        if (!node.is_number_integer()) return false;
        out = node.get<std::int32_t>();
    } else if constexpr (std::is_same_v<T, float>) {
        if (!node.is_number()) return false;
        out = node.get<float>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!node.is_string()) return false;
        out = node.get<std::string>();
    } else if constexpr (std::is_same_v<T, Packs::SerializedPosition>) {
        if (!node.is_array()) return false;
        out = Packs::SerializedPosition(NumberAt(node, 0), NumberAt(node, 1), NumberAt(node, 2));
    } else {
        // This branch takes every type not named above, so a new value type needs its own branch
        // before it.
        if (!node.is_array()) return false;
        out = Packs::SerializedVector2(NumberAt(node, 0), NumberAt(node, 1));
    }
    return true;
}

// A null default keeps the value-initialised value (0, false, empty) without a warning. A default
// of the wrong type is logged, and the object is still made with that same value.
template <typename Object>
std::unique_ptr<Packs::IEventDataObject> Make(Packs::IDataStorage* storage, const std::string& key,
                                              const nlohmann::json& defaultNode, const std::string& name) {
    typename Object::ValueType value{};
    if (!defaultNode.is_null() && !ReadDefault(defaultNode, value)) {
        Packs::Log::Warning("Persisted Value Has A Wrong Default: {0}", name);
    }
    return std::make_unique<Object>(storage, key, value);
}

}  // namespace

// scratch_ is declared before fallbacks_, so it is destroyed after the fallback objects that were
// given a pointer to it.
PersistedValues::PersistedValues() : scratch_(std::make_unique<Packs::MemoryDataStorage>()) {}
PersistedValues::~PersistedValues() = default;

// Bad entries are logged and skipped one at a time, so one mistake does not stop the rest from
// being built.
void PersistedValues::Build(const nlohmann::json& values,
                            const std::map<std::string, Packs::IDataStorage*>& storages) {
    if (!values.is_object()) {
        Packs::Log::Error("Persisted Values Are Not Configured");
        return;
    }
    for (const auto& [name, entry] : values.items()) {
        const std::string storageName = entry.value("storage", std::string());
        const std::string key = entry.value("key", std::string());
        const std::string kind = entry.value("kind", std::string());
        auto storage = storages.find(storageName);
        if (storage == storages.end() || key.empty()) {
            Packs::Log::Error("Persisted Value Has No Storage Or Key: {0}", name);
            continue;
        }
        // An absent default becomes JSON null, which Make takes as no default.
        const nlohmann::json defaultNode = entry.contains("default") ? entry["default"] : nlohmann::json();
        Packs::IDataStorage* target = storage->second;
        std::unique_ptr<Packs::IEventDataObject> object;
        if (kind == "int") {
            object = Make<Packs::SavedDataIntObject>(target, key, defaultNode, name);
        } else if (kind == "bool") {
            object = Make<Packs::SavedDataBoolObject>(target, key, defaultNode, name);
        } else if (kind == "float") {
            object = Make<Packs::SavedDataFloatObject>(target, key, defaultNode, name);
        } else if (kind == "string") {
            object = Make<Packs::SavedDataStringObject>(target, key, defaultNode, name);
        } else if (kind == "position") {
            object = Make<Packs::SaveDataPositionObject>(target, key, defaultNode, name);
        } else if (kind == "vector2") {
            object = Make<Packs::SavedDataSizeObject>(target, key, defaultNode, name);
        } else {
            Packs::Log::Error("Persisted Value Has An Unknown Kind: {0}=>{1}", name, kind);
            continue;
        }
        // Building the same name again destroys the earlier object, so no reference may be held
        // across a second Build.
        values_[name] = std::move(object);
    }
}

// Tries the configured object first, then an earlier fallback of the same type, and only then
// makes a new fallback. The error is logged at that last step, so repeated lookups of one name and
// type log it once.
template <typename T>
T& PersistedValues::Get(const std::string& name, const char* kind) {
    auto it = values_.find(name);
    if (it != values_.end()) {
        if (auto* typed = dynamic_cast<T*>(it->second.get())) return *typed;
    }
    auto fallback = fallbacks_.find(name);
    if (fallback == fallbacks_.end() || !dynamic_cast<T*>(fallback->second.get())) {
        Packs::Log::Error("Persisted Value Is Not Configured: {0} ({1})", name, kind);
        fallback = fallbacks_.insert_or_assign(name, std::make_unique<T>(scratch_.get(), name)).first;
    }
    return *static_cast<T*>(fallback->second.get());
}

Packs::SavedDataIntObject& PersistedValues::Int(const std::string& name) {
    return Get<Packs::SavedDataIntObject>(name, "int");
}
Packs::SavedDataBoolObject& PersistedValues::Bool(const std::string& name) {
    return Get<Packs::SavedDataBoolObject>(name, "bool");
}
Packs::SavedDataFloatObject& PersistedValues::Float(const std::string& name) {
    return Get<Packs::SavedDataFloatObject>(name, "float");
}
Packs::SavedDataStringObject& PersistedValues::String(const std::string& name) {
    return Get<Packs::SavedDataStringObject>(name, "string");
}
Packs::SaveDataPositionObject& PersistedValues::Position(const std::string& name) {
    return Get<Packs::SaveDataPositionObject>(name, "position");
}
// The kind text only serves the error message; it matches the "vector2" kind that Build maps to
// this class.
Packs::SavedDataSizeObject& PersistedValues::Size(const std::string& name) {
    return Get<Packs::SavedDataSizeObject>(name, "vector2");
}

}  // namespace GameComponents
