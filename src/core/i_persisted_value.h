#pragma once
// IPersistedValue<T>: one value that outlives the run (a counter, a flag, a chosen size), as the
// rules see it: read it, set it, hear when it is set. The data layer's saved value objects implement
// it over a key of a storage; tests may use any implementation.
//  - SetValue raises OnDataChanged with the new value on every set, also when the value did not
//    change;
//  - AddInt (on int values) wraps at the 32-bit limits as the stored type does.
//
//   void Reward(IPersistedInt& hints) { hints.AddInt(1); }

#include <cstdint>
#include <string>
#include <type_traits>

#include "core/event.h"

namespace Packs {

template <typename T>
class IPersistedValue {
  public:
    IPersistedValue() = default;
    IPersistedValue(const IPersistedValue&) = delete;
    IPersistedValue& operator=(const IPersistedValue&) = delete;
    virtual ~IPersistedValue() = default;

    virtual T Value() = 0;
    virtual void SetValue(const T& value) = 0;

    void AddInt(T value) requires std::is_same_v<T, std::int32_t> {
        SetValue(static_cast<std::int32_t>(static_cast<std::uint32_t>(Value()) +
                                           static_cast<std::uint32_t>(value)));
    }

    Event<T> OnDataChanged;
};

using IPersistedInt = IPersistedValue<std::int32_t>;
using IPersistedBool = IPersistedValue<bool>;
using IPersistedString = IPersistedValue<std::string>;

}  // namespace Packs
