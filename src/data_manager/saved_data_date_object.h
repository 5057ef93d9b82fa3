#pragma once
// SavedDataDateObject: a persisted date and time to the second; its text is the record's text.

#include "data_manager/abstract_saved_data_object.h"

namespace Packs {

class SavedDataDateObject : public AbstractSavedDataObject<SerializedDate> {
  public:
    using AbstractSavedDataObject::AbstractSavedDataObject;

    // Stores the current local date and time.
    void SaveToday() { SetValue(SerializedDate(DateTime::Now())); }
    std::string GetValueString() override { return Value().ToString(); }
};

}  // namespace Packs
