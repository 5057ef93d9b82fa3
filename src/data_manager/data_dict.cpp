/*
 * Looks up, replaces and copies dictionary entries while keeping one rule: a stored collection is
 * never a null pointer, so values pass through WithoutNull on their way in. A lookup can also
 * write, because a missing key or a value of another kind leaves the default stored. Collections
 * are held by shared pointer, which makes an ordinary copy share them and DeepCopy necessary for a
 * separate one.
 */
#include "data_manager/data_dict.h"

#include "core/log.h"

namespace Packs {

namespace {
// A collection stored as a null pointer would break every reader; keep an empty one instead.
DataValue WithoutNull(DataValue value) {
    bool isNull = std::visit(
        [](const auto& v) {
            // Only the smart pointer alternatives have an element_type; plain values such as
            // numbers take the other branch.
            if constexpr (requires { typename std::decay_t<decltype(v)>::element_type; }) {
                return v == nullptr;
            } else {
                return false;
            }
        },
        value);
    // The kind comes from the variant's active alternative, so it is known even for a null: a null
    // list of ints becomes an empty list of ints.
    return isNull ? EmptyValueOf(KindOf(value)) : std::move(value);
}

DataValue CopyOf(const DataValue& value) {
    return std::visit(
        [](const auto& v) -> DataValue {
            using V = std::decay_t<decltype(v)>;
            if constexpr (requires { typename V::element_type; }) {
                using C = typename V::element_type;
                return DataValue(std::in_place_type<V>, v ? std::make_shared<C>(*v) : std::make_shared<C>());
            } else {
                return DataValue(std::in_place_type<V>, v);
            }
        },
        value);
}
}  // namespace

DataValue DataDict::GetDataValue(const std::string& dataKey, DataValue defaultValue) {
    auto it = dict_.find(dataKey);
    if (it != dict_.end()) {
        // The caller shares a stored collection with the dictionary, so changes made in place show
        // in both.
        if (it->second.index() == defaultValue.index()) return it->second;
        Log::Error("Stored value of {0} is a {1}, not a {2}; using the default", dataKey,
                   KindName(KindOf(it->second)), KindName(KindOf(defaultValue)));
        defaultValue = WithoutNull(std::move(defaultValue));
        it.value() = defaultValue;
        return defaultValue;
    }
    defaultValue = WithoutNull(std::move(defaultValue));
    dict_.emplace(dataKey, defaultValue);
    return defaultValue;
}

void DataDict::SetData(const std::string& key, DataValue data) {
    dict_[key] = WithoutNull(std::move(data));
}

void DataDict::DeleteData(const std::string& key) {
    dict_.erase(key);
}

const DataValue* DataDict::Find(const std::string& key) const {
    auto it = dict_.find(key);
    return it == dict_.end() ? nullptr : &it->second;
}

bool DataDict::Equals(const DataDict& other) const {
    if (dict_.size() != other.dict_.size()) return false;
    auto ib = other.dict_.begin();
    // Walks both dictionaries in step; the equal sizes checked above keep `ib` in range. The same
    // entries in another order compare unequal.
    for (auto ia = dict_.begin(); ia != dict_.end(); ++ia, ++ib) {
        if (ia->first != ib->first || !DataValueEquals(ia->second, ib->second)) return false;
    }
    return true;
}

DataDict DataDict::DeepCopy() const {
    DataDict copy;
    copy.dict_.reserve(dict_.size());
    for (const auto& [key, value] : dict_) copy.dict_.emplace(key, CopyOf(value));
    return copy;
}

}  // namespace Packs
