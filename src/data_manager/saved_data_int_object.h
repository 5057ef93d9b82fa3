#pragma once
// SavedDataIntObject: a persisted 32-bit int. Its text is one more than the stored value (a stored
// level index 4 reads "5"); views that show the value itself use the value, not this text.
// AddInt (from IPersistedInt) wraps at the 32-bit limits as the stored type does.

#include <cstdint>

#include "data_manager/abstract_saved_data_object.h"

namespace Packs {

class SavedDataIntObject : public AbstractSavedDataObject<std::int32_t> {
  public:
    using AbstractSavedDataObject::AbstractSavedDataObject;

    std::string GetValueString() override { return std::to_string(static_cast<std::int64_t>(Value()) + 1); }
};

}  // namespace Packs
