#pragma once
// AbstractSavedDataObject<T>: one persisted value, bound to a key of a storage (usually a bridge)
// with a default. Reading gives the stored value, storing the default on first use; setting stores
// the value (in memory; the saver writes it soon after, a pause at once) and raises OnDataChanged
// with the new value, then OnDataObjectChanged, on every set, also when the value did not change. It is
// the rules' IPersistedValue<T>.
//
//   SavedDataIntObject hints(&bridge, "HintCount", 3);
//   auto sub = hints.OnDataChanged.Scoped([](int v) { ... });
//   hints.SetValue(hints.Value() - 1);

#include <string>
#include <utility>

#include "core/event.h"
#include "core/i_persisted_value.h"
#include "core/log.h"
#include "data_manager/i_data_storage.h"
#include "data_manager/i_event_data_object.h"

namespace Packs {

template <typename T>
class AbstractSavedDataObject : public IEventDataObject, public IPersistedValue<T> {
    static_assert(kIsDataValueKind<T>, "not a kind of value a storage holds");

  public:
    using ValueType = T;

    AbstractSavedDataObject() = default;
    AbstractSavedDataObject(IDataStorage* sourceData_, std::string dataKey_, T defaultValue_ = T{})
        : sourceData(sourceData_), dataKey(std::move(dataKey_)), defaultValue(std::move(defaultValue_)) {}
    AbstractSavedDataObject(const AbstractSavedDataObject&) = delete;
    AbstractSavedDataObject& operator=(const AbstractSavedDataObject&) = delete;

    const std::string& DataKey() const { return dataKey; }

    T Value() override {
        if (!sourceData) {
            Log::Error("Saved Data Object Has No Source: {0}", dataKey);
            return defaultValue;
        }
        return sourceData->GetData<T>(dataKey, defaultValue);
    }

    void SetValue(const T& value) override {
        if (sourceData) {
            sourceData->SetData(dataKey, DataValue(std::in_place_type<T>, value));
        } else {
            Log::Error("Saved Data Object Has No Source: {0}", dataKey);
        }
        if (!this->OnDataChanged.Empty()) this->OnDataChanged.Raise(value);
        if (!OnDataObjectChanged.Empty()) OnDataObjectChanged.Raise();
    }

    EventHandle AddOnDataObjectChanged(std::function<void()> handler) override {
        return OnDataObjectChanged.Subscribe(std::move(handler));
    }
    void RemoveOnDataObjectChanged(EventHandle handle) override { OnDataObjectChanged.Unsubscribe(handle); }
    DataValue GetObjectValue() override { return DataValue(std::in_place_type<T>, Value()); }

    IDataStorage* sourceData = nullptr;
    std::string dataKey;
    T defaultValue{};

    using IPersistedValue<T>::OnDataChanged;
    Event<> OnDataObjectChanged;
};

}  // namespace Packs
