#pragma once
// SavedDataStringObject: a persisted string; its text is the string.

#include "data_manager/abstract_saved_data_object.h"

namespace Packs {

class SavedDataStringObject : public AbstractSavedDataObject<std::string> {
  public:
    using AbstractSavedDataObject::AbstractSavedDataObject;

    std::string GetValueString() override { return Value(); }
};

}  // namespace Packs
