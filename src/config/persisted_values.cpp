/*
 * Turns the "values" section into one owned object per name, and later hands out typed pointers to
 * those objects or writes their values back out as JSON. Build picks the object's class from the
 * entry's kind and skips an entry it cannot use, after logging it. Find then recovers the class
 * with a dynamic cast, so a wrong kind shows up as nullptr. Two maps share the same names: one
 * owns the objects, the other keeps their storage keys for ToJson. Build has to run before Find,
 * since the objects exist only from then on.
 */
#include "config/persisted_values.h"

#include "core/log.h"

namespace GameComponents {

namespace {

// Gives 0 for an element that is absent or not a number, so a short array still makes a position:
// [3] reads as (3, 0, 0).
float NumberAt(const nlohmann::json& array, std::size_t i) {
    return array.is_array() && i < array.size() && array[i].is_number() ? array[i].get<float>() : 0.0f;
}

// Reads a default by the object's value type and leaves `out` untouched when the JSON type does
// not fit. An int takes only integer JSON numbers, so 3.0 is refused, while a float takes both 3
// and 3.0. The last branch handles every type not named above it as a two-number vector.
template <typename T>
bool ReadDefault(const nlohmann::json& node, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!node.is_boolean()) return false;
        out = node.get<bool>();
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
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
        if (!node.is_array()) return false;
        out = Packs::SerializedVector2(NumberAt(node, 0), NumberAt(node, 1));
    }
    return true;
}

template <typename Object>
std::unique_ptr<Packs::IEventDataObject> Make(Packs::IDataStorage* storage, const std::string& key,
                                              const nlohmann::json& defaultNode, const std::string& name) {
    typename Object::ValueType value{};
    // An absent default and an explicit null both give the zero value silently. A default of the
    // wrong type only warns: the object is still made, with the zero value, so the name stays
    // bindable.
    if (!defaultNode.is_null() && !ReadDefault(defaultNode, value)) {
        Packs::Log::Warning("Persisted Value Has A Wrong Default: {0}", name);
    }
    return std::make_unique<Object>(storage, key, value);
}

// The string at `field` of an object, or empty when it is missing or not a string.
std::string StringAt(const nlohmann::json& entry, const char* field) {
    auto it = entry.find(field);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

PersistedValues::PersistedValues() = default;
PersistedValues::~PersistedValues() = default;

void PersistedValues::Build(const nlohmann::json& values,
                            const std::map<std::string, Packs::IDataStorage*>& storages) {
    if (!values.is_object()) {
        Packs::Log::Error("Persisted Values Are Not Configured");
        return;
    }
    for (const auto& [name, entry] : values.items()) {
        if (!entry.is_object()) {
            Packs::Log::Error("Persisted Value Is Not An Object: {0}", name);
            continue;
        }
        const std::string storageName = StringAt(entry, "storage");
        const std::string key = StringAt(entry, "key");
        const std::string kind = StringAt(entry, "kind");
        auto storage = storages.find(storageName);
        // The key is required because ToJson writes each value under it; a storage name not in the
        // map also drops the entry.
        if (storage == storages.end() || key.empty()) {
            Packs::Log::Error("Persisted Value Has No Storage Or Key: {0}", name);
            continue;
        }
        // The const operator[] of the JSON library must not be used with a missing key, so
        // contains is asked first.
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
        // A name built a second time replaces its object and destroys the earlier one, which would
        // leave dangling any pointer or reference taken from Find. Build must therefore be
        // finished before the groups bind.
        values_[name] = std::move(object);
        // Written together with values_, so the at() in ToJson finds a key for each object.
        keys_[name] = key;
    }
}

template <typename T>
T* PersistedValues::Find(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) {
        Packs::Log::Error("Persisted Value Is Not Configured: {0}", name);
        return nullptr;
    }
    auto* typed = dynamic_cast<T*>(it->second.get());
    if (!typed) Packs::Log::Error("Persisted Value Has Another Kind: {0}", name);
    return typed;
}

// The body of Find is in this source file, so other files can link only to the types instantiated
// here. A new kind needs a line here as well as its branches in Build and ToJson.
template Packs::SavedDataIntObject* PersistedValues::Find(const std::string&) const;
template Packs::SavedDataBoolObject* PersistedValues::Find(const std::string&) const;
template Packs::SavedDataFloatObject* PersistedValues::Find(const std::string&) const;
template Packs::SavedDataStringObject* PersistedValues::Find(const std::string&) const;
template Packs::SaveDataPositionObject* PersistedValues::Find(const std::string&) const;
template Packs::SavedDataSizeObject* PersistedValues::Find(const std::string&) const;

nlohmann::json PersistedValues::ToJson() const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, object] : values_) {
        // The output is keyed by storage key, not by name: if two names share a key, the one later
        // in name order overwrites the other.
        const std::string& key = keys_.at(name);
        if (auto* v = dynamic_cast<Packs::SavedDataIntObject*>(object.get())) {
            out[key] = v->Value();
        } else if (auto* b = dynamic_cast<Packs::SavedDataBoolObject*>(object.get())) {
            out[key] = b->Value();
        } else if (auto* f = dynamic_cast<Packs::SavedDataFloatObject*>(object.get())) {
            out[key] = f->Value();
        } else if (auto* t = dynamic_cast<Packs::SavedDataStringObject*>(object.get())) {
            out[key] = t->Value();
        } else if (auto* p = dynamic_cast<Packs::SaveDataPositionObject*>(object.get())) {
            const Packs::SerializedPosition value = p->Value();
            // Numbers in braces become a JSON array, the same [x, y, z] shape that ReadDefault
            // accepts.
            out[key] = {value.x, value.y, value.z};
        } else if (auto* z = dynamic_cast<Packs::SavedDataSizeObject*>(object.get())) {
            const Packs::SerializedVector2 value = z->Value();
            out[key] = {value.x, value.y};
        }
    }
    return out;
}

}  // namespace GameComponents
